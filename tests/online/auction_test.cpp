#include "inventory/wearing.h"
#include "signed_in_test.h"
#include "support/hanging_up_proxy.h"

namespace vantrell {
namespace {

using Mishap = SimulatedNetwork::Mishap;
using testing::SizeIs;

constexpr int kPurse = 10000;  // enough for every sale of the longest test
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
      StoreRecord(*trader);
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

  /// Opens the price dialog on that piece, and types the price. Says whether the piece is offered.
  bool Choose(const Equip& piece, const std::string& price = std::to_string(kPrice)) {
    OpenFromMenu(player, "拍卖行");
    if (!player.CanTap("出售装备")) return false;
    player.Tap("出售装备");
    if (!player.CanTap(piece.Name)) return false;  // held aside, or listed already
    player.Tap(piece.Name);
    player.Type("price", price);
    return true;
  }

  // Each of these goes as far as the backend lets it.
  void Offer(const Equip& piece, const std::string& price = std::to_string(kPrice)) {
    if (Choose(piece, price)) TapAndWait(player, "上架");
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
  EXPECT_THAT(bob.Screen(), ShowsAll("购买成功，扣除120武林币！", "更新成功！", "武林币：9880"));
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

TEST_F(LongAuctionTest, CoinsPiecesAndMailAddUpWhicheverRequestFails) {
  // Plays one sale in which that request fails by `mishap`, and the server may stop and start
  // after it. Each player goes on as anybody would: opening the panel again until the step is
  // done. Gives the number of requests.
  const auto sell = [&](int failing, Mishap mishap, bool restart) {
    int sent = 0;
    const auto step = [&](SimulatedNetwork& line, int requests, auto act, auto isDone) {
      const bool fails = failing > sent && failing <= sent + requests;
      if (fails) line.FailRequest(failing - sent, mishap);
      const int before = line.Sent();
      act();
      EXPECT_TRUE(fails || line.Sent() - before == requests) << line.Sent() - before;
      if (fails && restart) {
        server.Kill();
        server.Start();
      }
      if (fails) act();  // as the player is told to
      if (!isDone()) act();
      EXPECT_TRUE(isDone());
      sent += requests;
    };
    const Equip piece = Find();
    const int coins = Coins(player);
    RecordOf(player).trade = RecordOf(bob).trade = "20";  // a new day for each sale
    StoreRecord(player);
    StoreRecord(bob);
    step(
        network, 4, [&] { Offer(piece); },
        [&] { return Pieces(player).empty() && StoredRows<TradeTable>(bob).size() == 1; });
    step(
        other.network, 7, [&] { Buy(bob, piece); },
        [&] { return std::ssize(Pieces(bob)) == found; });
    OpenFromMenu(bob, "拍卖行");  // which sends again a mail that is left
    step(
        network, 6, [&] { CollectMail(); }, [&] { return Coins(player) > coins; });
    return sent;
  };

  const std::tuple<Mishap, bool> kWays[] = {
      {Mishap::kNotSent, false}, {Mishap::kAnswerLost, false}, {Mishap::kAnswerLost, true}};
  for (const auto& [mishap, restart] : kWays) {
    for (int failing = 0, requests = 0; failing <= requests; ++failing) {
      SCOPED_TRACE(testing::Message() << "request " << failing << (restart ? ", restarted" : "")
                                      << (mishap == Mishap::kNotSent ? ", not sent" : ", lost"));
      requests = sell(failing, mishap, restart);
      ASSERT_EQ(Pieces(player).size(), 0);
      ASSERT_EQ(std::ssize(Pieces(bob)), found);
      ASSERT_EQ(StoredRows<TradeTable>(bob).size(), 0);
      ASSERT_EQ(Coins(player), kPurse + found * (kPrice - kFee));
      ASSERT_EQ(Coins(bob), kPurse - found * kPrice);
      const auto mails = StoredRows<EmailTable>(player, "EmailTable");
      ASSERT_EQ(std::ssize(mails), found);
      ASSERT_TRUE(std::ranges::all_of(mails, [](const EmailTable& it) { return it.isnew == "0"; }));
    }
  }
}

// The game's own HTTP client sends a request again on a new connection when the first is closed
// before an answer, and the server may have acted on it by then.
TEST_F(LongAuctionTest, ARealClientThatLosesEachAnswerStillTradesOnce) {
  HangingUpProxy proxy(server.Address());
  for (Player* trader : {&player, &bob}) trader->platform.settings.cloudServer = proxy.Address();
  const Equip piece = Find();
  const std::tuple<const char*, std::function<void()>> kSteps[] = {
      {"/api/create", [&] { Offer(piece); }},
      {"/api/delete", [&] { Buy(bob, piece); }},
      {"/api/update", [&] { CollectMail(); }}};
  for (const auto& [path, act] : kSteps) {
    SCOPED_TRACE(path);
    proxy.HangUpAfter(path);
    act();
    EXPECT_GE(proxy.Passed(path), 1);
    act();  // as the player is told to, if the answer never came
    if (std::string_view(path) == "/api/delete") OpenFromMenu(bob, "拍卖行");  // for the mail
  }
  EXPECT_THAT(Pieces(player), IsEmpty());
  EXPECT_EQ(Pieces(bob).size(), 1);
  EXPECT_THAT(StoredRows<TradeTable>(bob), IsEmpty());
  EXPECT_EQ(Coins(player), kPurse - kFee + kPrice);
  EXPECT_EQ(Coins(bob), kPurse - kPrice);
  const auto mails = StoredRows<EmailTable>(player, "EmailTable");
  ASSERT_EQ(mails.size(), 1);
  EXPECT_EQ(mails[0].isnew, "0");
}

TEST_F(LongAuctionTest, MailThatWasUnderWayWhenTheSceneEndedIsStoredOnce) {
  for (const Mishap mishap : {Mishap::kNotSent, Mishap::kAnswerLost}) {
    const Equip piece = Find();
    Offer(piece);
    OpenFromMenu(bob, "拍卖行");
    bob.Tap("buy", piece.Name);
    other.network.FailRequest(5, mishap);  // after the delete and the record's change
    bob.Tap("确认购买");
    bob.WaitUntil([&] { return bob.Sees("更新购买信息中"); });
    bob.Game().exits.BackStart();
    bob.WaitForAnswers();
    StartNewGame(bob);
    bob.Wait(2);
    LogInAs(bob, "bob");
    EXPECT_THAT(StoredRows<EmailTable>(player, "EmailTable"), SizeIs(found));
    RecordOf(bob).wulin = std::to_string(kPrice);
    StoreRecord(bob);
  }
  const int sent = other.network.Sent();
  OpenFromMenu(bob, "拍卖行");
  EXPECT_EQ(other.network.Sent(), sent + 2) << "nothing is left to send";
}

TEST_F(AuctionTest, AListingWhoseAnswerIsLostHoldsThePieceAsideUntilTheMarketOpensAgain) {
  const Equip piece = Find();
  Find("orange");
  network.FailRequest(3, Mishap::kAnswerLost);  // after the market's own queries
  Offer(piece);
  EXPECT_THAT(player.Screen(), AllOf(Shows("不知是否已上架。装备先由拍卖行保管"),
                                     Not(ShowsAnyOf("上架失败！", "扣除手续费", piece.Name))));
  EXPECT_THAT(player.Text("log"), Shows("再打开拍卖行即可知晓"));  // to be read again at home
  Shot("auction-unsure");
  EXPECT_EQ(Coins(player), kPurse);

  OpenFromMenu(player, "拍卖行");
  EXPECT_THAT(player.Screen(), ShowsAll("扣除手续费12", "上架成功！"));
  EXPECT_EQ(Coins(player), kPurse - kFee);
  EXPECT_EQ(Pieces(player).size(), 1);
  EXPECT_THAT(StoredRows<TradeTable>(player), SizeIs(1));
}

// The busy dialog stays up until the fee is taken, after the row is stored, and the dialog knows
// its own piece: a second tap lists nothing else, whether other pieces are left or none.
TEST_F(AuctionTest, ASecondTapOnTheDialogListsNothingElse) {
  int listed = 0;
  for (const int others : {2, 0}) {
    SCOPED_TRACE(testing::Message() << others << " other pieces");
    const Equip piece = Find();
    for (int i = 0; i < others; ++i) Find("orange");
    ASSERT_TRUE(Choose(piece));
    const int sent = network.Sent();
    player.Tap("上架");
    player.WaitUntil([&] { return network.Sent() == sent + 2; });  // the record, after the row
    EXPECT_THAT(player.Screen(), Shows("上架中"));
    if (player.CanTap("上架")) player.Tap("上架");
    player.WaitForAnswers();
    EXPECT_THAT(StoredRows<TradeTable>(player), SizeIs(++listed));
    EXPECT_THAT(Pieces(player), SizeIs(others));
    EXPECT_EQ(Coins(player), kPurse - listed * kFee);
    EXPECT_EQ(Amount(StoredRecordOf(player).trade), 20 - listed);
    while (!Pieces(player).empty()) RemovePiece(core().saveData, 0);
  }
}

TEST_F(AuctionTest, TheChosenPieceIsListedAndAnEqualOneThatIsWornStaysOn) {
  const Equip piece = Find();
  Pieces(player).push_back(piece);
  hero().Equip = {0};
  Offer(piece);
  EXPECT_THAT(player.Screen(), Shows("上架成功！"));
  EXPECT_THAT(hero().Equip, ElementsAre(0));
  EXPECT_THAT(Pieces(player), SizeIs(1));
}

// A listing left unsure holds its trade as it holds its fee.
TEST_F(AuctionTest, TheLastTradeOfTheDayIsHeldWhileAListingIsUnsure) {
  record().trade = "1";
  StoreRecord(player);
  const Equip piece = Find();
  const Equip second = Find("orange");
  network.FailRequest(3, Mishap::kAnswerLost);  // after the market's own queries
  Offer(piece);
  EXPECT_THAT(player.Screen(), Shows("不知是否已上架"));
  player.Tap(second.Name);
  player.Type("price", std::to_string(kPrice));
  TapAndWait(player, "上架");
  EXPECT_THAT(player.Screen(), Shows("已达到今日的交易上限！"));

  OpenFromMenu(player, "拍卖行");
  EXPECT_THAT(player.Screen(), Shows("上架成功！"));
  EXPECT_THAT(StoredRows<TradeTable>(player), SizeIs(1));
  EXPECT_THAT(Pieces(player), SizeIs(1));
  EXPECT_EQ(StoredRecordOf(player).trade, "0");
  EXPECT_EQ(Coins(player), kPurse - kFee);
}

// The answer to ann's listing comes after her session has ended and bob has signed in on her
// device: it is ann's to finish, and costs bob nothing. No tap reaches the login beneath the busy
// dialog, so bob signs in through the game's own calls.
TEST_F(AuctionTest, AnAnswerHeardAfterAnotherAccountSignsInIsLeftToTheOneThatAsked) {
  const Equip piece = Find();
  ASSERT_TRUE(Choose(piece));
  network.FailRequest(1, Mishap::kAnswerHeld);
  player.Tap("上架");
  GameManager& game = player.Game();
  game.cloud.sessionEnded.Emit();
  game.cloud.Login("bob", kTestPassword, [&](const GameUser& row, const CloudError& error) {
    if (!error) game.account.Admit(row);
  });
  player.WaitForAnswers();
  ASSERT_EQ(game.account.Name(), "bob");
  network.LetAnswersThrough();
  player.WaitForAnswers();
  EXPECT_THAT(player.Screen(), Not(Shows("上架成功！")));
  EXPECT_EQ(Amount(StoredRecordOf(bob).wulin), kPurse);
  EXPECT_EQ(StoredRecordOf(bob).trade, "20");

  game.cloud.sessionEnded.Emit();
  player.Wait(2);
  LogInAs(player, "ann");
  player.Wait(2);
  OpenFromMenu(player, "拍卖行");
  EXPECT_THAT(player.Screen(), Shows("上架成功！"));
  EXPECT_EQ(Coins(player), kPurse - kFee);
  EXPECT_EQ(StoredRecordOf(player).trade, "19");
  EXPECT_THAT(Pieces(player), IsEmpty());
}

// ann's hero lists a piece as a new hero, in the automatic slot, and another once saved in "甲";
// neither listing's outcome is known. Neither slot is deleted or replaced unasked.
TEST_F(AuctionTest, ASlotWhoseHeroHasATradeUnderWayIsDeletedOrReplacedOnlyOnceAsked) {
  const std::string name = hero().Name();
  const int day = core().saveData.Day();
  for (const char* slot : {"自动存档", "甲"}) {
    if (std::string_view(slot) == "甲") {
      OpenFromMenu(player, "存档读档");
      player.Type("slotName", slot);
      player.Tap("保存");
    }
    network.FailRequest(3, Mishap::kAnswerLost);  // after the market's own queries
    Offer(Find());
    EXPECT_THAT(player.Screen(), Shows("不知是否已上架"));
  }
  const Path file = data.path / "MySave甲.json";
  player.Wait(2);
  OpenFromMenu(player, "存档读档");
  player.Tap("选择", "存档：甲");
  player.Tap("删除");
  EXPECT_THAT(player.Screen(),
              Shows(fmt::format("存档“甲”里的{}还有交易没有结果。\n删除后无法找回。", name)));
  Shot("delete_slot_with_trade");
  player.Tap("取消");
  EXPECT_TRUE(exists(file));

  OpenFromMenu(player, "返回标题");
  player.Tap("新的江湖");
  player.Type("heroName", "王二");
  player.Tap("跳过剧情");
  EXPECT_THAT(player.Screen(), Shows(fmt::format("自动存档里是{}，第{}天。\n他还有交易没有结果。\n"
                                                 "新侠客的第一次自动存档会替换掉他。",
                                                 name, day)));
  player.Tap("仍要开始");
  player.Wait(4);
  OpenFromMenu(player, "存档读档");
  player.Type("slotName", "甲");
  player.Tap("保存");
  EXPECT_THAT(player.Screen(), Shows(fmt::format("存档“甲”里是{}，第{}天。\n他还有交易没有结果。\n"
                                                 "保存会替换掉他。",
                                                 name, day)));
  Shot("replace_slot_with_trade");
  player.Tap("取消");
  player.Tap("选择", "存档：甲");
  player.Tap("删除");
  player.Tap("仍要删除");
  EXPECT_FALSE(exists(file));
}

TEST_F(AuctionTest, TwoMailsLeftUnsureEachPayOnceWhenTheMailboxOpensAgain) {
  const std::pair<const char*, const char*> kMails[] = {{"甲", "3"}, {"乙", "4"}};
  for (const auto& [title, coins] : kMails) PlantCoins(server, "ann", title, coins);
  OpenFromMenu(player, "邮件");
  for (const auto& [title, coins] : kMails) {
    network.FailRequest(1, Mishap::kAnswerLost);
    TapAndWait(player, title);
    EXPECT_THAT(player.Screen(), Shows("不知邮件是否已领取"));
    player.Tap("close");
  }
  EXPECT_EQ(Coins(player), kPurse);
  OpenFromMenu(player, "邮件");
  player.Wait(1);
  EXPECT_EQ(Coins(player), kPurse + 7);
  EXPECT_EQ(Amount(StoredRecordOf(player).wulin), kPurse + 7);
}

// Asked again when the session has ended, the server says nothing of what it did the first time.
TEST_F(AuctionTest, ATradeLeftUnsureOutlivesTheEndOfASession) {
  const auto endSession = [&](const char* name) {
    server::Database database(server.database);
    database.Run("DELETE FROM tokens WHERE account = (SELECT id FROM accounts WHERE username = ?)",
                 {name});
  };
  const auto reopen = [&](Player& trader, const char* name) {
    OpenFromMenu(trader, "拍卖行");
    EXPECT_THAT(trader.Screen(), Shows("登录已失效，请重新登录！"));
    trader.Wait(2);
    LogInAs(trader, name);
    trader.Wait(2);
    OpenFromMenu(trader, "拍卖行");
  };
  const Equip piece = Find();
  network.FailRequest(3, Mishap::kAnswerLost);  // after the market's own queries
  Offer(piece);
  endSession("ann");
  reopen(player, "ann");
  EXPECT_THAT(Pieces(player), IsEmpty());
  EXPECT_THAT(StoredRows<TradeTable>(player), SizeIs(1));
  EXPECT_EQ(Coins(player), kPurse - kFee);

  OpenFromMenu(bob, "拍卖行");
  bob.Tap("buy", piece.Name);
  other.network.FailRequest(1, Mishap::kAnswerLost);
  TapAndWait(bob, "确认购买");
  endSession("bob");
  reopen(bob, "bob");
  EXPECT_THAT(Pieces(bob), SizeIs(1));
  EXPECT_EQ(Coins(bob), kPurse - kPrice);
  EXPECT_THAT(StoredRows<EmailTable>(player, "EmailTable"), SizeIs(1));
}

TEST_F(AuctionTest, WhatIsLeftUnsureIsToldWhereItStands) {
  const Equip piece = Find();
  ASSERT_TRUE(Choose(piece));
  // The session ends meanwhile.
  server::Database(server.database)
      .Run("DELETE FROM tokens WHERE account = (SELECT id FROM accounts WHERE username = 'ann')");
  TapAndWait(player, "上架");
  EXPECT_THAT(player.Screen(), ShowsAll("登录已失效，请重新登录！",
                                        "装备先由拍卖行保管，重新登录后再打开拍卖行即可知晓！"));
  EXPECT_FALSE(player.CanTap(piece.Name));
  Shot("auction-signed-out");
  player.Wait(2);
  LogInAs(player, "ann");
  player.Wait(2);
  OpenFromMenu(player, "拍卖行");
  EXPECT_THAT(player.Screen(), Shows("上架成功！"));

  OpenFromMenu(bob, "拍卖行");
  bob.Tap("buy", piece.Name);
  other.network.FailRequest(3, Mishap::kAnswerLost);  // the mail, after the record is read
  TapAndWait(bob, "确认购买");
  EXPECT_THAT(bob.Screen(), Shows("不知货款是否已寄给卖家。再打开拍卖行即可知晓！"));
  OpenFromMenu(bob, "拍卖行");
  EXPECT_THAT(bob.Screen(), Shows("货款已寄给卖家！"));
  EXPECT_THAT(StoredRows<EmailTable>(player, "EmailTable"), SizeIs(1));

  // Told as well when the next login sends it, before the market opens again.
  const Equip second = Find();
  Offer(second);
  OpenFromMenu(bob, "拍卖行");
  bob.Tap("buy", second.Name);
  other.network.FailRequest(3, Mishap::kAnswerLost);
  TapAndWait(bob, "确认购买");
  EXPECT_THAT(bob.Screen(), Shows("不知货款是否已寄给卖家"));
  bob.Tap("close");
  bob.Wait(2);
  server::Database(server.database)
      .Run("DELETE FROM tokens WHERE account = (SELECT id FROM accounts WHERE username = 'bob')");
  OpenFromMenu(bob, "邮件");
  EXPECT_THAT(bob.Screen(), Shows("登录已失效，请重新登录！"));
  bob.Wait(2);
  FillLogin(bob, "bob");
  bob.Tap("登录");
  bob.WaitUntil([&] { return bob.Sees("货款已寄给卖家！"); });
  EXPECT_THAT(StoredRows<EmailTable>(player, "EmailTable"), SizeIs(2));
  bob.Wait(2);

  // A purchase that meets an ended session is held as a listing is.
  const Equip third = Find();
  Offer(third);
  OpenFromMenu(bob, "拍卖行");
  bob.Tap("buy", third.Name);
  server::Database(server.database)
      .Run("DELETE FROM tokens WHERE account = (SELECT id FROM accounts WHERE username = 'bob')");
  TapAndWait(bob, "确认购买");
  EXPECT_THAT(bob.Screen(), ShowsAll("登录已失效，请重新登录！",
                                     "价钱先由拍卖行保管，重新登录后再打开拍卖行即可知晓！"));
  bob.Wait(2);
  LogInAs(bob, "bob");
  bob.Wait(2);
  OpenFromMenu(bob, "拍卖行");
  EXPECT_THAT(bob.Screen(), Shows("购买成功，扣除120武林币！"));
  EXPECT_THAT(Pieces(bob), SizeIs(3));
}

// The price of a purchase under way cannot be spent elsewhere meanwhile; a refusal gives it back,
// and the purchase, once known, costs it in full.
TEST_F(AuctionTest, APriceUnderWayIsHeldAsideAndPaidOnce) {
  const Equip piece = Find();
  const Equip second = Find("orange");
  Offer(piece);
  Offer(second);
  RecordOf(bob).wulin = std::to_string(2 * kPrice + 10);
  StoreRecord(bob);
  server.Operate({"offers", "精力50=11"});
  other.network.FailRequest(3);  // after the market's own queries
  Buy(bob, second);
  other.network.FailRequest(1);  // asked again when the market opens
  other.network.FailRequest(4, Mishap::kAnswerLost);
  Buy(bob, piece);
  EXPECT_THAT(bob.Screen(), ShowsAll("不知是否已买下", "武林币：10"));
  bob.Tap("close");
  OpenFromMenu(bob, "宝库");
  TapAndWait(bob, "兑换", "精力50");
  EXPECT_THAT(bob.Screen(), ShowsAll("武林币不足！", "武林币：10"));

  Buy(player, second);
  EXPECT_THAT(player.Screen(), Shows("购买成功"));
  OpenFromMenu(bob, "拍卖行");
  EXPECT_THAT(bob.Screen(), ShowsAll("购买成功，扣除120武林币！", "购买失败！", "武林币：130"));
  EXPECT_THAT(Pieces(bob), SizeIs(1));
  EXPECT_EQ(StoredRecordOf(bob).wulin, "130");
  EXPECT_EQ(StoredRecordOf(bob).trade, "19");
}

// A purchase whose effect is stored again, at a later hour, sends the seller the same mail: the
// server refuses one key that comes with another row.
TEST_F(AuctionTest, APurchaseStoredAgainLaterSendsTheSameMail) {
  const Equip piece = Find();
  Offer(piece);
  OpenFromMenu(bob, "拍卖行");
  bob.Tap("buy", piece.Name);
  other.network.FailRequest(1, Mishap::kAnswerLost);  // the purchase, which moves the record
  TapAndWait(bob, "确认购买");
  EXPECT_THAT(bob.Screen(), Shows("不知是否已买下"));
  bob.Tap("close");
  bob.Game().networkTime.datetime = MakeDateTime(2026, 3, 6, 9);  // as a later login learns it
  OpenFromMenu(bob, "拍卖行");
  EXPECT_THAT(bob.Screen(),
              AllOf(ShowsAll("购买成功，扣除120武林币！", "更新成功！"), Not(Shows("更新失败！"))));
  EXPECT_THAT(Pieces(bob), SizeIs(1));
  EXPECT_EQ(Amount(StoredRecordOf(bob).wulin), kPurse - kPrice);
  EXPECT_THAT(StoredRows<EmailTable>(player, "EmailTable"), SizeIs(1));
}

TEST_F(AuctionTest, AListingIsCheckedBeforeItCostsAnything) {
  const Equip piece = Find();
  Find("orange");
  Find("cyan");
  record().wulin = "10";
  StoreRecord(player);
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
  StoreRecord(player);
  expectToast("109", "已达到今日的交易上限！");
  record().trade = "1";
  StoreRecord(player);
  expectToast("109", "上架成功！");
  EXPECT_EQ(player.Text("purse"), "武林币：0");
  player.Wait(1);
  Shot("sell-list");

  record().trade = "1";
  StoreRecord(player);
  Pieces(player).push_back(piece);
  Offer(piece);
  EXPECT_THAT(player.Screen(), Shows("该装备已被交易过！！"));

  // What the server turns away costs nothing, and is not said to.
  Find();
  Pieces(player).back().Effect = std::string(600, '!');
  record().wulin = "100";
  StoreRecord(player);
  player.Wait(1);
  Offer(Pieces(player).back());
  EXPECT_THAT(player.Screen(), AllOf(Shows("上架失败！"), Not(Shows("扣除手续费"))));
  EXPECT_EQ(Coins(player), 100);
  EXPECT_EQ(Pieces(player).size(), 4);
}

TEST_F(AuctionTest, ALateOrPoorBuyerPaysNothing) {
  const Equip piece = Find();
  for (const Equip& listed : {piece, Find("orange"), Find("cyan")}) {
    Plant(server, "TradeTable", WriteListing(listed, "bob", std::to_string(kPrice * listed.Level)));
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
  StoreRecord(player);
  StoreRecord(bob);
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
    Plant(server, "TradeTable", WriteListing(piece, "bob", "1"));
  }
  TradeTable unloadable = WriteListing(Find(), "bob", "1");
  unloadable.content->back() = "1.7976931348623157E+308";  // a slot would round it up, out of range
  Plant(server, "TradeTable", unloadable);
  Buy(player, piece);
  EXPECT_EQ(player.Text("listings"), "");
  EXPECT_EQ(Pieces(player).back().Effect, "<color=red>唯一完好</color>");

  EmailTable mail;
  mail.isnew = "1";
  mail.account = "ann";
  mail.title = "<color=red>急\n件";
  mail.itemname = wire::Texts{"武林币", "屠龙刀", "武林币"};
  mail.itemnum = wire::Texts{"3", "100", "4"};
  Plant(server, "EmailTable", mail);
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
