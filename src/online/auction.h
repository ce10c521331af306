#pragma once

#include "core/save_slots.h"
#include "inventory/descriptions.h"
#include "inventory/goods_rows.h"
#include "online/journal.h"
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
///
/// A listing or a purchase is kept on the device until its effect is stored: a piece that may be
/// listed is held aside meanwhile, out of the slot, and the price of a purchase out of reach.
/// Opening the market asks again about what an earlier try left, in the slot that it began in.
class Auction {
 public:
  Auction(Core& core, Calls& calls, Account& account, Descriptions& descriptions,
          const NetworkTime& networkTime, SaveSlots& saves);

  /// With `wait` it is refused while the last load is recent.
  void CloudTradeOpen(bool wait);
  void Tick(float seconds);

 private:
  static constexpr float tradelimit = 10;

  void ShowListings(const std::vector<TradeTable>& rows);
  void ShowCoins();
  void OpenDeal(const Equip& piece, std::string terms, bool isListing);
  bool HasTradesLeft();
  /// Sends again what is kept from earlier tries.
  void ResumeTrades();

  // A piece for sale is known by its tag (`TagOf`), which stays with it while the list changes.
  void ShowSellList();
  void RefreshSellList();
  void CloudTradeSell(std::uint64_t tag);
  void ConfirmListing(std::uint64_t tag);
  void DefineListings();
  /// The index of that piece in this game, worn or not; -1 when it has none.
  int FindPiece(const Equip& piece) const;

  void CloudTradeBuy(const Listing& listing);
  void ConfirmPurchase(const Listing& listing);
  void DefinePurchases();
  /// The time of a sale, as its mail tells it.
  std::string SaleTime() const;
  EmailTable SaleMail(const Listing& listing, const std::string& sold) const;

  Core& core;
  Calls& calls;
  Account& account;
  Descriptions& descriptions;
  const NetworkTime& networkTime;
  SaveSlots& saves;
  Outbox outbox{core, calls, account};
  Journal listings{core, calls, account, "listing", &saves};
  Journal purchases{core, calls, account, "purchase", &saves};
  AuctionPanel PanelTrade;
  SellListPanel sellList;
  DealPanel deal;
  /// The piece that each listing begun in this game is for, by the listing's key.
  std::map<std::string, std::uint64_t> chosen;
  float checktime2 = 0;  // seconds since the last load, up to `tradelimit`
};

}  // namespace vantrell
