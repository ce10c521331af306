#include "online/auction.h"

#include "inventory/wearing.h"
#include "online/foreign_text.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

constexpr int kMostListings = 500;
constexpr int kHighestPrice = 10'000;
constexpr int kLowestFee = 10;

/// For a row or a dialog.
void Present(auto& view, const Equip& piece) {
  view.icon.SetPicture("Equip" + piece.Name, piece.Rarity);
  view.title.SetText(ui::Coloured(piece.Name, piece.Rarity));
}

}  // namespace

Auction::Auction(Core& core, Calls& calls, Account& account, Descriptions& descriptions,
                 const NetworkTime& networkTime)
    : core(core),
      calls(calls),
      account(account),
      descriptions(descriptions),
      networkTime(networkTime),
      PanelTrade(core.screen, "online/Auction"),
      sellList(core.screen, "online/SellList"),
      deal(core.screen, "online/Deal") {
  PanelTrade.refresh.OnTap([this] { CloudTradeOpen(true); });
  PanelTrade.sell.OnTap([this] { ShowSellList(); });
}

void Auction::Tick(float seconds) {
  if (checktime2 < tradelimit) checktime2 += seconds;
}

void Auction::CloudTradeOpen(bool wait) {
  if (!account.RequireRecord()) return;
  if (wait && checktime2 < tradelimit) {
    return core.feedback.InfoShow("你的操作过快，请等待" + General(tradelimit - checktime2) + "秒");
  }
  outbox.SendAgain();
  calls.Query<TradeTable>({.limit = kMostListings}, {"获取数据中", kQueryFailed},
                          [this](const auto& rows) { ShowListings(rows); });
  ShowCoins();
}

void Auction::ShowListings(const std::vector<TradeTable>& rows) {
  PanelTrade.listings.Clear();
  for (const TradeTable& stored : rows) {
    const std::optional<Listing> listing = ReadListing(stored);
    if (!listing) continue;
    ListingRow& row = PanelTrade.listings.Add();
    Present(row, listing->piece);
    row.price.SetText(listing->num + "武林币");
    row.detail.SetText("出售人：" + OneLine(listing->seller));
    row.OnTap([this, piece = listing->piece] { descriptions.EquipDescription(piece); });
    row.buy.OnTap([this, listing] { CloudTradeBuy(*listing); });
  }
  PanelTrade.Show();
  checktime2 = 0;
}

void Auction::ShowCoins() {
  PanelTrade.purse.SetText(account.CoinsText());
  sellList.purse.SetText(account.CoinsText());
}

void Auction::OpenDeal(const Equip& piece, std::string terms, bool isListing) {
  Present(deal, piece);
  deal.terms.SetText(std::move(terms));
  deal.AuctionInput.SetShown(isListing);
  deal.confirm.SetText(isListing ? "上架" : "确认购买");
  deal.Show();
}

bool Auction::HasTradesLeft() {
  const bool some = Amount(account.userother.trade) > 0;
  if (!some) core.feedback.InfoShow("已达到今日的交易上限！");
  return some;
}

void Auction::ShowSellList() {
  ShowCoins();
  sellList.pieces.Clear();
  for (int index = 0; index < std::ssize(core.saveData.Equip); ++index) {
    if (IsWorn(core.hero, index)) continue;
    const Equip& piece = core.saveData.Equip[index];
    GoodsRow& row = sellList.pieces.Add();
    Present(row, piece);
    row.price.SetText(fmt::format("{}级 评分：{}", piece.Level, TwoDecimals(piece.Score)));
    row.OnTap([this, index] { CloudTradeSell(index); });
  }
  sellList.Show();
}

void Auction::CloudTradeSell(int auctionindex) {
  OpenDeal(core.saveData.Equip.at(auctionindex),
           fmt::format("手续费为定价的一成，至少{}武林币。上架后不能撤回。", kLowestFee), true);
  deal.confirm.OnTap([this, auctionindex] { ConfirmListing(auctionindex); });
}

void Auction::ConfirmListing(int auctionindex) {
  Feedback& feedback = core.feedback;
  const GameTable& record = account.userother;
  if (deal.AuctionInput.Text().empty()) return feedback.InfoShow("请输入价格！");
  const int price = ParseInt(deal.AuctionInput.Text()).value_or(0);
  if (price < 1) return feedback.InfoShow("请输入有效数量！");
  if (price > kHighestPrice) return feedback.InfoShow("定价不得超过1万！");
  if (!HasTradesLeft()) return;
  if (std::ranges::count(*record.score, General(core.saveData.Equip.at(auctionindex).Score)) > 0) {
    return feedback.InfoShow("该装备已被交易过！！");
  }
  const int fee = std::max(price / 10, kLowestFee);
  if (Amount(record.wulin) < fee) {
    return feedback.InfoShow(fmt::format("手续费不足，需要{}点手续费！", fee));
  }
  feedback.InfoShow(fmt::format("扣除手续费{}", fee));
  List(auctionindex, fee);
}

void Auction::List(int auctionindex, int fee) {
  const Equip& piece = core.saveData.Equip.at(auctionindex);
  // The record changes only once the row is stored: a listing that fails costs nothing.
  const auto listed = [this, auctionindex, fee](const std::string&) {
    GameTable& record = account.userother;
    core.feedback.InfoShow("上架成功！");
    record.score->push_back(General(RemovePiece(core.saveData, auctionindex).Score));
    AddAmount(record.wulin, -fee);
    AddAmount(record.trade, -1);
    ShowSellList();
    deal.Hide();
    account.UpdateUserOther();
  };
  calls.cloud.Create(TradeTable::TABLENAME,
                     WriteListing(piece, account.Name(), deal.AuctionInput.Text()),
                     calls.Await({"上架中", kSaveFailed, "上架失败！"}, listed));
}

void Auction::CloudTradeBuy(const Listing& listing) {
  OpenDeal(listing.piece, fmt::format("花费{}武林币买下这件装备？", listing.price), false);
  deal.confirm.OnTap([this, listing] { ConfirmPurchase(listing); });
}

void Auction::ConfirmPurchase(const Listing& listing) {
  if (!HasTradesLeft()) return;
  if (Amount(account.userother.wulin) < listing.price) return core.feedback.InfoShow("货币不足！");
  calls.cloud.Delete(
      TradeTable::TABLENAME, listing.id,
      calls.Await({"购买中", "删除失败", "购买失败！"}, [this, listing] { Settle(listing); }));
}

void Auction::Settle(const Listing& listing) {
  core.saveData.Equip.push_back(listing.piece);
  AddAmount(account.userother.wulin, -listing.price);
  AddAmount(account.userother.trade, -1);
  account.UpdateUserOther();
  ShowCoins();
  deal.Hide();
  core.feedback.InfoShow(fmt::format("购买成功，扣除{}武林币！", listing.price));
  outbox.Send(SaleMail(listing), "sale " + listing.id,
              {"更新购买信息中", kSaveFailed, "更新失败！"}, [this] {
                core.feedback.InfoShow("更新成功！");
                CloudTradeOpen(false);
              });
}

EmailTable Auction::SaleMail(const Listing& listing) const {
  const DateTime told = networkTime.datetime;
  EmailTable mail;
  mail.isnew = "1";
  mail.account = listing.seller;
  mail.title = "<color=white>装备拍卖所得</color>";
  mail.time = DateTimeText(told == kNever ? core.platform.clock.Now() : told);
  mail.content =
      fmt::format("尊敬的玩家，您的装备被玩家{}购买，您获得{}武林币", account.Name(), listing.num);
  mail.itemname = wire::Texts{"武林币"};
  mail.itemnum = wire::Texts{listing.num};
  return mail;
}

}  // namespace vantrell
