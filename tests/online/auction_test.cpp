#include "inventory/wearing.h"
#include "signed_in_test.h"

namespace vantrell {
namespace {

using Mishap = SimulatedNetwork::Mishap;
using testing::SizeIs;

constexpr int kPurse = 5000;
constexpr int kPrice = 120;
constexpr int kFee = 12;

int Coins(Player& player) { return Amount(RecordOf(player).wulin); }
std::vector<Equip>& Pieces(Player& player) { return player.GameCore().saveData.Equip; }

/// ann sells, and bob buys. Neither owns a piece at first.
class AuctionTest : public SignedInTest {
 protected:
  using SignedInTest::SignedInTest;

  void SetUp() override {
    SignedInTest::SetUp();
    JoinAs(bob, "bob");
    for (Player* trader : {&player, &bob}) {
      while (!Pieces(*trader).empty()) RemovePiece(trader->GameCore().saveData, 0);
      RecordOf(*trader).wulin = std::to_string(kPurse);
    }
  }

  /// Gives ann a piece unlike any before it.
  Equip Find(const char* rarity = "purple") {
    ++found;
    Equip piece = core().gameData.Equip.at(found);
    piece.Rarity = rarity;
    piece.Score = found + 0.125;
    piece.Inherent = {kAttack};
    piece.Innum = {12.75};
    piece.Addition = {kSpeed, kHpLimit};
    piece.Addnum = {1e-5, 30};
    piece.Limit = {{"刀剑", 10}};
    return Pieces(player).emplace_back(piece);
  }

  // Each of these goes as far as the backend lets it.
  void Offer(const Equip& piece, const std::string& price = std::to_string(kPrice)) {
    OpenFromMenu(player, "拍卖行");
    if (!player.CanTap("出售装备")) return;
    player.Tap("出售装备");
    player.Tap(piece.Name);
    player.Type("price", price);
    TapAndWait(player, "上架");
  }
  static void Buy(Player& buyer, const Equip& piece) {
    OpenFromMenu(buyer, "拍卖行");
    if (!buyer.CanTap("buy", piece.Name)) return;
    buyer.Tap("buy", piece.Name);
    TapAndWait(buyer, "确认购买");
  }
  void CollectMail() {
    OpenFromMenu(player, "邮件");
    if (player.CanTap("未读")) TapAndWait(player, "未读");
  }

  OtherPlayer other{server};
  Player& bob = other.player;
  int found = 0;
};

class LongAuctionTest : public AuctionTest {
 protected:
  LongAuctionTest() : AuctionTest(Player::Mode::kDirect) {}
};

TEST_F(AuctionTest, OneListsTheOtherBuysAndTheMailPays) {
  const Equip piece = Find();
  const Equip worn = Find("red");
  hero().Equip = {1};
  Offer(piece);
  EXPECT_THAT(player.Screen(), AllOf(ShowsAll("扣除手续费12", "上架成功！"),
                                     Not(ShowsAnyOf(piece.Name, worn.Name))));
  EXPECT_THAT(hero().Equip, ElementsAre(0));

  Buy(bob, piece);
  EXPECT_THAT(bob.Screen(), ShowsAll("购买成功，扣除120武林币！", "更新成功！", "武林币：4880"));
  ASSERT_THAT(Pieces(bob), SizeIs(1));
  const auto values = [](const Equip& it) {
    return std::tie(it.Name, it.Kind, it.Rarity, it.Effect, it.Level, it.Sellprice, it.Score,
                    it.Inherent, it.Innum, it.Addition, it.Addnum);
  };
  EXPECT_EQ(values(Pieces(bob)[0]), values(piece));
  EXPECT_THAT(Pieces(bob)[0].Limit, IsEmpty());

  player.Wait(1);
  OpenFromMenu(player, "邮件");
  Shot("mailbox");
  TapAndWait(player, "装备拍卖所得");
  EXPECT_THAT(player.Screen(), ShowsAll("您的装备被玩家bob购买", "\n获得120武林币"));
  Shot("mail");
  player.Tap("close");
  TapAndWait(player, "已读");
  EXPECT_EQ(Amount(StoredRecordOf(player).wulin), kPurse - kFee + kPrice);
  EXPECT_EQ(Amount(StoredRecordOf(bob).wulin), kPurse - kPrice);
  EXPECT_EQ(StoredRecordOf(player).trade, "19");
  EXPECT_EQ(StoredRecordOf(bob).trade, "19");
  TapAndWait(player, "删除");
  EXPECT_EQ(player.Text("mails"), "");
}

TEST_F(LongAuctionTest, CoinsAndPiecesAddUpWhicheverRequestIsRefused) {
  // Plays one sale, in which that request is refused and a step that came to nothing is tried
  // again. Gives the number of requests.
  const auto sell = [&](int refused) {
    int sent = 0;
    const auto step = [&](SimulatedNetwork& line, int requests, auto act, auto isDone) {
      if (refused > sent && refused <= sent + requests) line.FailRequest(refused - sent);
      const int before = line.Sent();
      act();
      EXPECT_TRUE(refused > 0 || line.Sent() - before == requests) << line.Sent() - before;
      if (!isDone()) act();
      sent += requests;
    };
    const Equip piece = Find();
    const int coins = Coins(player);
    step(
        network, 4, [&] { Offer(piece); }, [&] { return Pieces(player).empty(); });
    step(
        other.network, 6, [&] { Buy(bob, piece); },
        [&] { return std::ssize(Pieces(bob)) == found; });
    OpenFromMenu(bob, "拍卖行");
    step(
        network, 5, [&] { CollectMail(); }, [&] { return Coins(player) > coins; });
    CollectMail();
    return sent;
  };

  for (int refused = 0, requests = 0; refused <= requests; ++refused) {
    SCOPED_TRACE(refused);
    requests = sell(refused);
    ASSERT_THAT(Pieces(player), IsEmpty());
    ASSERT_THAT(Pieces(bob), SizeIs(found));
    ASSERT_THAT(StoredRows<TradeTable>(bob), IsEmpty());
    ASSERT_EQ(Coins(player), kPurse + found * (kPrice - kFee));
    ASSERT_EQ(Coins(bob), kPurse - found * kPrice);
  }
}

TEST_F(LongAuctionTest, MailThatWasUnderWayWhenTheSceneEndedIsStoredOnce) {
  for (const Mishap mishap : {Mishap::kNotSent, Mishap::kAnswerLost}) {
    const Equip piece = Find();
    Offer(piece);
    OpenFromMenu(bob, "拍卖行");
    bob.Tap("buy", piece.Name);
    other.network.FailRequest(3, mishap);  // after the delete and the push's lookup
    bob.Tap("确认购买");
    bob.WaitUntil([&] { return bob.Sees("更新购买信息中"); });
    bob.Game().exits.BackStart();
    bob.WaitForAnswers();
    StartNewGame(bob);
    bob.Wait(2);
    LogInAs(bob, "bob");
    EXPECT_THAT(StoredRows<EmailTable>(player, "EmailTable"), SizeIs(found));
    RecordOf(bob).wulin = std::to_string(kPrice);
  }
  const int sent = other.network.Sent();
  OpenFromMenu(bob, "拍卖行");
  EXPECT_EQ(other.network.Sent(), sent + 1) << "nothing is left to send";
}

TEST_F(AuctionTest, AListingIsCheckedBeforeItCostsAnything) {
  const Equip piece = Find();
  Find("orange");
  Find("cyan");
  record().wulin = "10";
  Offer(piece, "");
  EXPECT_THAT(player.Screen(), Shows("请输入价格！"));
  const auto expectToast = [&](const char* price, const char* toast) {
    player.Wait(1);
    player.Type("price", price);
    TapAndWait(player, "上架");
    EXPECT_THAT(player.Screen(), Shows(toast)) << price;
  };
  expectToast("0", "请输入有效数量！");
  expectToast("1.5", "请输入有效数量！");
  expectToast("10001", "定价不得超过1万！");
  expectToast("10000", "手续费不足，需要1000点手续费！");
  expectToast("110", "手续费不足，需要11点手续费！");
  Shot("price");
  record().trade = "0";
  expectToast("109", "已达到今日的交易上限！");
  record().trade = "1";
  expectToast("109", "上架成功！");
  EXPECT_EQ(player.Text("purse"), "武林币：0");
  player.Wait(1);
  Shot("sell-list");

  record().trade = "1";
  Pieces(player).push_back(piece);
  Offer(piece);
  EXPECT_THAT(player.Screen(), Shows("该装备已被交易过！！"));
}

TEST_F(AuctionTest, ALateOrPoorBuyerPaysNothing) {
  const Equip piece = Find();
  for (const Equip& listed : {piece, Find("orange"), Find("cyan")}) {
    Plant(bob, "TradeTable", WriteListing(listed, "bob", std::to_string(kPrice * listed.Level)));
  }
  OpenFromMenu(player, "拍卖行");
  Shot("auction");
  player.Tap("刷新");
  EXPECT_THAT(player.Screen(), Shows("你的操作过快，请等待"));
  player.Tap(piece.Name);
  EXPECT_THAT(player.Text("viewed"), ShowsAll(piece.Name, "限制：无", "评分：1.13"));
  player.Tap("close");

  player.Wait(1);
  player.Tap("buy", piece.Name);
  Shot("auction-buy");
  const int price = kPrice * piece.Level;
  record().wulin = std::to_string(price - 1);
  player.Tap("确认购买");
  EXPECT_THAT(player.Screen(), Shows("货币不足！"));
  record().wulin = RecordOf(bob).wulin = std::to_string(price);
  Buy(bob, piece);
  TapAndWait(player, "确认购买");
  EXPECT_THAT(player.Screen(), Shows("购买失败！"));
  EXPECT_THAT((std::array{Coins(player), Coins(bob)}), ElementsAre(price, 0));

  player.Tap("取消");
  player.Wait(10);
  TapAndWait(player, "刷新");
  EXPECT_FALSE(player.CanTap(piece.Name));
}

TEST_F(AuctionTest, WhatAnotherPlayerForgesStaysInItsPlace) {
  const std::function<void(Equip&)> kForgeries[] = {
      [](Equip& it) { it.Name = "<size=300>大"; },
      [](Equip& it) { it.Rarity = "red>"; },
      [](Equip& it) { it.Kind = "尾巴"; },
      [](Equip& it) { it.Addition[0] = 99; },
      [](Equip& it) { it.Innum[0] = 1e300; },
      [](Equip& it) { it.Addnum[0] = -50; },
      [](Equip& it) { it.Name = "倒\xe2\x80\xae写"; },  // from right to left
      [](Equip& it) { it.Effect = "<size=300><color=red>唯一完好"; }};
  Equip piece;
  for (const auto& forge : kForgeries) {
    forge(piece = Find());
    Plant(bob, "TradeTable", WriteListing(piece, "bob", "1"));
  }
  TradeTable unloadable = WriteListing(Find(), "bob", "1");
  unloadable.content->back() = "1.7976931348623157E+308";  // a slot would round it up, out of range
  Plant(bob, "TradeTable", unloadable);
  Buy(player, piece);
  EXPECT_EQ(player.Text("listings"), "");
  EXPECT_EQ(Pieces(player).back().Effect, "<color=red>唯一完好</color>");

  EmailTable mail;
  mail.isnew = "1";
  mail.account = "ann";
  mail.title = "<color=red>急\n件";
  mail.itemname = wire::Texts{"武林币", "屠龙刀", "武林币"};
  mail.itemnum = wire::Texts{"3", "100", "4"};
  Plant(bob, "EmailTable", mail);
  OpenFromMenu(player, "邮件");
  network.FailRequest(1);
  TapAndWait(player, "未读");
  EXPECT_EQ(player.Text("title"), "急 件");
  EXPECT_FALSE(player.CanTap("删除")) << "its coins are not collected yet";
  CollectMail();
  EXPECT_EQ(Coins(player), kPurse - 1 + 7);
}

}  // namespace
}  // namespace vantrell
