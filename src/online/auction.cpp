#include "online/auction.h"

#include "core/stored_form.h"
#include "inventory/wearing.h"
#include "online/foreign_text.h"
#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

constexpr int kMostListings = 500;
constexpr int kHighestPrice = 10'000;
constexpr int kLowestFee = 10;
constexpr std::string_view kDeleteFailed = "删除失败";

constexpr std::string_view kResuming = "确认上次的交易中";
constexpr const char* kListingUnknown =
    "网络中断，不知是否已上架。装备先由拍卖行保管，再打开拍卖行即可知晓！";
constexpr const char* kPurchaseUnknown = "网络中断，不知是否已买下。再打开拍卖行即可知晓！";

// A listing under way is kept with its price text, its fee, the piece as a save holds it and its
// score text; "held" once the piece has left the inventory. A purchase under way is kept as the
// listing's row.
Equip KeptPiece(const wire::Row& entry) { return FromJson<Equip>(entry.Text("piece")); }

std::optional<Listing> KeptListing(const wire::Row& entry) {
  TradeTable row;
  row.readFields(entry);
  return ReadListing(row);
}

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
  ResumeTrades();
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

void Auction::ResumeTrades() {
  for (const wire::Row& entry : listings.Entries()) {
    try {
      List(entry, entry.Text("held").empty() ? FindUnheld(entry) : -1, {kResuming, kSaveFailed});
    } catch (const FileError& error) {
      LogError("A listing kept on this device cannot be read: {}", error.what());
      listings.Forget(entry.Text("key"));
    }
  }
  for (const wire::Row& entry : purchases.Entries()) Buy(entry, {kResuming, kDeleteFailed});
  outbox.SendAgain();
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

void Auction::RefreshSellList() {
  if (sellList.IsShown()) ShowSellList();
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
  const Equip& piece = core.saveData.Equip.at(auctionindex);
  const wire::Row entry = {{"key", NewRequestKey()},
                           {"price", deal.AuctionInput.Text()},
                           {"fee", std::to_string(fee)},
                           {"piece", ToJson(piece)},
                           {"score", General(piece.Score)}};
  listings.Keep(entry);
  List(entry, auctionindex, {"上架中", kSaveFailed});
}

// An answer that comes after the session has ended is left for the next one to ask again.
void Auction::List(const wire::Row& entry, int auctionindex, CallTexts texts) {
  const std::string key = entry.Text("key");
  const TradeTable row = WriteListing(KeptPiece(entry), account.Name(), entry.Text("price"));
  if (!listings.Send(key)) return;
  const auto listed = [=, this](const std::string&) {
    listings.Answered(key);
    if (account.IsSignedIn()) Listed(entry, auctionindex);
  };
  const auto failed = [=, this](const CloudFailure& failure) {
    listings.Answered(key);
    if (account.IsSignedIn()) ListingFailed(entry, auctionindex, failure);
  };
  calls.cloud.Create(TradeTable::TABLENAME, row, calls.Await(texts, listed, failed), key);
}

// The record changes only once the row is stored: a listing that fails costs nothing.
void Auction::Listed(const wire::Row& entry, int auctionindex) {
  GameTable& record = account.userother;
  const int fee = Amount(entry.Text("fee"));
  listings.Forget(entry.Text("key"));
  core.feedback.InfoShow(fmt::format("扣除手续费{}", fee));
  core.feedback.InfoShow("上架成功！");
  record.score->push_back(entry.Text("score"));
  if (auctionindex >= 0) RemovePiece(core.saveData, auctionindex);
  Spend(record.wulin, fee);
  Spend(record.trade, 1);
  RefreshSellList();
  deal.Hide();
  account.UpdateUserOther();
}

// An ended session has a word of its own for the player.
void Auction::ListingFailed(wire::Row entry, int auctionindex, const CloudFailure& failure) {
  if (failure.LeavesOutcomeOpen()) {
    if (auctionindex >= 0) {
      RemovePiece(core.saveData, auctionindex);
      entry.Put("held", "1");
      listings.Keep(entry);
      RefreshSellList();
    }
    deal.Hide();
    if (failure.MayHaveActed()) calls.TellUnsure(kListingUnknown);
    return;
  }
  listings.Forget(entry.Text("key"));
  core.feedback.InfoShow("上架失败！");
  if (!entry.Text("held").empty()) {
    core.saveData.Equip.push_back(KeptPiece(entry));
    RefreshSellList();
  }
}

int Auction::FindUnheld(const wire::Row& entry) const {
  const std::vector<Equip>& pieces = core.saveData.Equip;
  for (int index = 0; index < std::ssize(pieces); ++index) {
    if (!IsWorn(core.hero, index) && ToJson(pieces[index]) == entry.Text("piece")) return index;
  }
  return -1;
}

void Auction::CloudTradeBuy(const Listing& listing) {
  OpenDeal(listing.piece, fmt::format("花费{}武林币买下这件装备？", listing.price), false);
  deal.confirm.OnTap([this, listing] { ConfirmPurchase(listing); });
}

void Auction::ConfirmPurchase(const Listing& listing) {
  if (!HasTradesLeft()) return;
  if (Amount(account.userother.wulin) < listing.price) return core.feedback.InfoShow("货币不足！");
  TradeTable row = WriteListing(listing.piece, listing.seller, listing.num);
  row.objectId = listing.id;
  Buy(purchases.EntryFor(row), {"购买中", kDeleteFailed});
}

void Auction::Buy(const wire::Row& entry, CallTexts texts) {
  const std::string key = entry.Text("key");
  const std::optional<Listing> listing = KeptListing(entry);
  if (!listing) return purchases.Forget(key);
  if (!purchases.Send(key)) return;
  const auto bought = [this, key, listing = *listing] {
    purchases.Answered(key);
    if (!account.IsSignedIn()) return;
    purchases.Forget(key);
    Settle(listing);
  };
  const auto failed = [this, key](const CloudFailure& failure) {
    purchases.Answered(key);
    if (!account.IsSignedIn()) return;
    if (failure.LeavesOutcomeOpen()) {
      deal.Hide();
      if (failure.MayHaveActed()) calls.TellUnsure(kPurchaseUnknown);
      return;
    }
    purchases.Forget(key);
    core.feedback.InfoShow("购买失败！");
  };
  calls.cloud.Delete(TradeTable::TABLENAME, listing->id, calls.Await(texts, bought, failed), key);
}

void Auction::Settle(const Listing& listing) {
  core.saveData.Equip.push_back(listing.piece);
  Spend(account.userother.wulin, listing.price);
  Spend(account.userother.trade, 1);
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
