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
constexpr const char* kListingSignedOut = "装备先由拍卖行保管，重新登录后再打开拍卖行即可知晓！";
constexpr const char* kPurchaseSignedOut = "价钱先由拍卖行保管，重新登录后再打开拍卖行即可知晓！";

// A listing under way is kept with its price text, its fee, the piece as a save holds it and its
// score text. A purchase under way is kept as the listing's row. Both carry their hero's mark.
std::optional<Equip> KeptPiece(const wire::Row& entry) {
  try {
    return FromJson<Equip>(entry.Text("piece"));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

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
                 const NetworkTime& networkTime, SaveSlots& saves)
    : core(core),
      calls(calls),
      account(account),
      descriptions(descriptions),
      networkTime(networkTime),
      saves(saves),
      PanelTrade(core.screen, "online/Auction"),
      sellList(core.screen, "online/SellList"),
      deal(core.screen, "online/Deal") {
  PanelTrade.refresh.OnTap([this] { CloudTradeOpen(true); });
  PanelTrade.sell.OnTap([this] { ShowSellList(); });
  DefineListings();
  DefinePurchases();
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
  // What another device of the account has done meanwhile is shown.
  account.ReadRecord([this] { ShowCoins(); });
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
  const bool some = account.Trades() > 0;
  if (!some) core.feedback.InfoShow("已达到今日的交易上限！");
  return some;
}

void Auction::ResumeTrades() {
  listings.Resume({kResuming, kSaveFailed});
  purchases.Resume({kResuming, kDeleteFailed});
  outbox.SendAgain();
}

void Auction::ShowSellList() {
  ShowCoins();
  sellList.pieces.Clear();
  for (int index = 0; index < std::ssize(core.saveData.Equip); ++index) {
    if (IsWorn(core.hero, index)) continue;
    Equip& piece = core.saveData.Equip[index];
    GoodsRow& row = sellList.pieces.Add();
    Present(row, piece);
    row.price.SetText(fmt::format("{}级 评分：{}", piece.Level, TwoDecimals(piece.Score)));
    row.OnTap([this, tag = TagOf(piece)] { CloudTradeSell(tag); });
  }
  sellList.Show();
}

void Auction::RefreshSellList() {
  if (sellList.IsShown()) ShowSellList();
}

void Auction::CloudTradeSell(std::uint64_t tag) {
  const int index = FindTagged(core.saveData, tag);
  if (index < 0) return RefreshSellList();
  OpenDeal(core.saveData.Equip[index],
           fmt::format("手续费为定价的一成，至少{}武林币。上架后不能撤回。", kLowestFee), true);
  deal.confirm.OnTap([this, tag] { ConfirmListing(tag); });
}

void Auction::ConfirmListing(std::uint64_t tag) {
  const int index = FindTagged(core.saveData, tag);
  // The piece has left the bag, or been put on, since the dialog opened.
  if (index < 0 || IsWorn(core.hero, index)) {
    deal.Hide();
    return RefreshSellList();
  }
  const Equip& piece = core.saveData.Equip[index];
  Feedback& feedback = core.feedback;
  const GameTable& record = account.userother;
  if (deal.AuctionInput.Text().empty()) return feedback.InfoShow("请输入价格！");
  const int price = ParseInt(deal.AuctionInput.Text()).value_or(0);
  if (price < 1) return feedback.InfoShow("请输入有效数量！");
  if (price > kHighestPrice) return feedback.InfoShow("定价不得超过1万！");
  if (!HasTradesLeft()) return;
  if (std::ranges::count(*record.score, General(piece.Score)) > 0) {
    return feedback.InfoShow("该装备已被交易过！！");
  }
  const int fee = std::max(price / 10, kLowestFee);
  if (account.Coins() < fee) {
    return feedback.InfoShow(fmt::format("手续费不足，需要{}点手续费！", fee));
  }
  const std::string key = NewRequestKey();
  chosen[key] = tag;
  listings.Begin({{"key", key},
                  {"price", deal.AuctionInput.Text()},
                  {"fee", std::to_string(fee)},
                  {"piece", ToJson(piece)},
                  {"score", General(piece.Score)}},
                 {"上架中", kSaveFailed});
}

void Auction::DefineListings() {
  TradeSteps& steps = listings.steps;
  steps.isWhole = [](const wire::Row& entry) {
    return KeptPiece(entry) && Amount(entry.Text("price")) > 0 && Amount(entry.Text("fee")) > 0;
  };
  steps.price = [](const wire::Row& entry) {
    return RecordChange{.wulin = Amount(entry.Text("fee")), .trade = 1};
  };
  // The piece leaves the slot before the listing can exist, so that it is never in both. One
  // chosen in this game is the one that goes, not an equal one.
  steps.takeAside = [this](const wire::Row& entry) {
    const auto tag = chosen.find(entry.Text("key"));
    const int index =
        tag == chosen.end() ? FindPiece(*KeptPiece(entry)) : FindTagged(core.saveData, tag->second);
    if (index < 0) return false;
    RemovePiece(core.saveData, index);
    RefreshSellList();
    return true;
  };
  steps.putBack = [this](const wire::Row& entry) {
    const std::optional<Equip> piece = KeptPiece(entry);
    // It comes back with its tag, for a dialog still open on it.
    const auto tag = chosen.extract(entry.Text("key"));
    if (!piece) return;
    core.saveData.Equip.push_back(*piece);
    if (tag) core.saveData.Equip.back().tag = tag.mapped();
    RefreshSellList();
  };
  // The listing takes its fee and a trade, and records the piece's score, as it is stored.
  steps.change = [](const wire::Row& entry) {
    return RecordChange{
        .wulin = -Amount(entry.Text("fee")), .trade = -1, .score = entry.Text("score")};
  };
  steps.send = [this](const wire::Row& entry, const std::string& key, const wire::Row& change,
                      Cloud::Done heard) {
    calls.cloud.Create(
        TradeTable::TABLENAME, WriteListing(*KeptPiece(entry), account.Name(), entry.Text("price")),
        [heard](const std::string&, const CloudError& error) { heard(error); }, key, change);
  };
  steps.tellDone = [this](const wire::Row& entry) {
    chosen.erase(entry.Text("key"));
    core.feedback.InfoShow(fmt::format("扣除手续费{}", Amount(entry.Text("fee"))));
    core.feedback.InfoShow("上架成功！");
    RefreshSellList();
    deal.Hide();
    ShowCoins();
  };
  // Another device may have spent the coins or the day's trades meanwhile: the record, read again
  // by now, tells which.
  steps.tellRefused = [this](const wire::Row& entry, wire::Code why) {
    if (why != wire::Code::kNotEnough) return core.feedback.InfoShow("上架失败！");
    if (!HasTradesLeft()) return;
    core.feedback.InfoShow(fmt::format("手续费不足，需要{}点手续费！", Amount(entry.Text("fee"))));
  };
  // An ended session has a word of its own for the player.
  steps.tellOpen = [this](const wire::Row&, const CloudFailure& failure) {
    deal.Hide();
    calls.TellUnsure(failure.MayHaveActed() ? kListingUnknown : kListingSignedOut);
  };
}

int Auction::FindPiece(const Equip& piece) const {
  const std::string stored = ToJson(piece);
  const std::vector<Equip>& pieces = core.saveData.Equip;
  for (int index = 0; index < std::ssize(pieces); ++index) {
    if (ToJson(pieces[index]) == stored) return index;
  }
  return -1;
}

void Auction::CloudTradeBuy(const Listing& listing) {
  OpenDeal(listing.piece, fmt::format("花费{}武林币买下这件装备？", listing.price), false);
  deal.confirm.OnTap([this, listing] { ConfirmPurchase(listing); });
}

void Auction::ConfirmPurchase(const Listing& listing) {
  if (!HasTradesLeft()) return;
  if (account.Coins() < listing.price) return core.feedback.InfoShow("货币不足！");
  TradeTable row = WriteListing(listing.piece, listing.seller, listing.num);
  row.objectId = listing.id;
  wire::Row entry = purchases.EntryFor(row);
  // The seller's mail is dated now, and carries this date however often it is sent again: the
  // backend takes its key with one content only.
  if (entry.Text("sold").empty()) entry.Put("sold", SaleTime());
  purchases.Begin(entry, {"购买中", kDeleteFailed});
}

void Auction::DefinePurchases() {
  TradeSteps& steps = purchases.steps;
  steps.isWhole = [](const wire::Row& entry) { return KeptListing(entry).has_value(); };
  steps.price = [](const wire::Row& entry) {
    return RecordChange{.wulin = KeptListing(entry)->price, .trade = 1};
  };
  // The purchase takes the buyer's price and a trade, as the seller's pay is stored with it.
  steps.change = [](const wire::Row& entry) {
    return RecordChange{.wulin = -KeptListing(entry)->price, .trade = -1};
  };
  steps.send = [this](const wire::Row& entry, const std::string& key, const wire::Row& change,
                      Cloud::Done heard) {
    calls.cloud.Delete(TradeTable::TABLENAME, entry.Text("objectId"), heard, key, change);
  };
  // The piece reaches the slot before the purchase is forgotten, once.
  steps.give = [this](const wire::Row& entry, const std::function<void()>& given) {
    core.saveData.Equip.push_back(KeptListing(entry)->piece);
    given();
    return true;
  };
  steps.takeBack = [this](const wire::Row&) {
    RemovePiece(core.saveData, static_cast<int>(core.saveData.Equip.size()) - 1);
  };
  steps.tellDone = [this](const wire::Row& entry) {
    const Listing listing = *KeptListing(entry);
    ShowCoins();
    deal.Hide();
    core.feedback.InfoShow(fmt::format("购买成功，扣除{}武林币！", listing.price));
    outbox.Keep(SaleMail(listing, entry.Text("sold")), "sale " + listing.id);
    outbox.Send("sale " + listing.id, {"更新购买信息中", kSaveFailed, "更新失败！"}, [this] {
      core.feedback.InfoShow("更新成功！");
      CloudTradeOpen(false);
    });
  };
  steps.tellRefused = [this](const wire::Row&, wire::Code why) {
    if (why != wire::Code::kNotEnough) return core.feedback.InfoShow("购买失败！");
    if (HasTradesLeft()) core.feedback.InfoShow("货币不足！");
  };
  // As a listing has; the price stays out of reach meanwhile.
  steps.tellOpen = [this](const wire::Row&, const CloudFailure& failure) {
    deal.Hide();
    calls.TellUnsure(failure.MayHaveActed() ? kPurchaseUnknown : kPurchaseSignedOut);
  };
  purchases.changed.Connect([this] { ShowCoins(); });
  listings.changed.Connect([this] { ShowCoins(); });
}

std::string Auction::SaleTime() const {
  const DateTime told = networkTime.datetime;
  return DateTimeText(told == kNever ? core.platform.clock.Now() : told);
}

EmailTable Auction::SaleMail(const Listing& listing, const std::string& sold) const {
  EmailTable mail;
  mail.isnew = "1";
  mail.account = listing.seller;
  mail.title = "<color=white>装备拍卖所得</color>";
  mail.time = sold.empty() ? SaleTime() : sold;  // a purchase kept from before it was dated
  mail.content =
      fmt::format("尊敬的玩家，您的装备被玩家{}购买，您获得{}武林币", account.Name(), listing.num);
  mail.itemname = wire::Texts{"武林币"};
  mail.itemnum = wire::Texts{listing.num};
  return mail;
}

}  // namespace vantrell
