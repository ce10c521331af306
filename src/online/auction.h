#pragma once

#include "inventory/descriptions.h"
#include "inventory/goods_rows.h"
#include "online/listing.h"
#include "online/network_time.h"
#include "online/outbox.h"

namespace vantrell {

struct ListingRow : GoodsRow {
  using GoodsRow::GoodsRow;
  ui::Button buy{this, "buy", "购买"};
};

struct AuctionPanel : ui::Panel {
  using Panel::Panel;
  ui::Label purse{this, "purse"};
  ui::Rows<ListingRow> listings{this, "listings"};
  ui::Button refresh{this, "refresh", "刷新"};
  ui::Button sell{this, "sell", "出售装备"};
  ui::CloseButton close{this};
};

struct SellListPanel : ui::Panel {
  using Panel::Panel;
  ui::Label purse{this, "purse"};
  ui::Rows<GoodsRow> pieces{this, "pieces"};
  ui::CloseButton close{this};
};

/// The last word on listing or buying a piece.
struct DealPanel : ui::Panel {
  using Panel::Panel;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label terms{this, "terms"};
  ui::Input AuctionInput{this, "price"};  // only for a listing
  ui::Button confirm{this, "confirm"};
  ui::CloseButton close{this, "取消"};
};

/// The market in which players sell each other equipment for martial coins. Deleting a listing's
/// row is what buys it; the seller is paid by mail.
class Auction {
 public:
  Auction(Core& core, Calls& calls, Account& account, Descriptions& descriptions,
          const NetworkTime& networkTime);

  /// With `wait` it is refused while the last load is recent.
  void CloudTradeOpen(bool wait);
  void Tick(float seconds);

 private:
  static constexpr float tradelimit = 10;

  void ShowListings(const std::vector<TradeTable>& rows);
  void ShowCoins();
  void OpenDeal(const Equip& piece, std::string terms, bool isListing);
  bool HasTradesLeft();

  // An index is one into `SaveData::Equip`.
  void ShowSellList();
  void CloudTradeSell(int auctionindex);
  void ConfirmListing(int auctionindex);
  void List(int auctionindex, int fee);

  void CloudTradeBuy(const Listing& listing);
  void ConfirmPurchase(const Listing& listing);
  void Settle(const Listing& listing);
  EmailTable SaleMail(const Listing& listing) const;

  Core& core;
  Calls& calls;
  Account& account;
  Descriptions& descriptions;
  const NetworkTime& networkTime;
  Outbox outbox{core, calls, account};
  AuctionPanel PanelTrade;
  SellListPanel sellList;
  DealPanel deal;
  float checktime2 = 0;  // seconds since the last load, up to `tradelimit`
};

}  // namespace vantrell
