/*
 * Follows what the player pays and receives in the treasure house, the dungeon, and the gear and
 * fame exchanges. The signed-in tests put a purse into the record, store it at the backend, buy by
 * tapping, and then compare the screen with the row that the backend holds, so a charge made on
 * one side only would show. Two tests call the catalogue functions directly with a few handmade
 * pieces, and the fame exchange runs without an account.
 */
#include "signed_in_test.h"
#include "support/talking.h"

namespace vantrell {
namespace {

using testing::Each;
using testing::Field;
using testing::SizeIs;

using SpendingTest = SignedInTest;
using FameExchangeTest = GameTest;

class DungeonTest : public SignedInTest {
 protected:
  void Win() { WinTheBattle(player); }
};

TEST_F(SpendingTest, ANewBackendHasANoticeAndOffersThatTheGameKnows) {
  OpenFromMenu(player, "公告");
  EXPECT_THAT(player.Screen(), Shows("欢迎来到江湖！"));
  Shot("notice");
  // The record is changed first and stored second, because StoreRecord sends it as the device has
  // it at that moment.
  record().wulin = "100000";
  StoreRecord(player);
  OpenFromMenu(player, "宝库");
  Shot("treasure-house");
  for (const ControllerTable& row : StoredRows<ControllerTable>(player)) {
    if (!row.baoku) continue;
    TapAndWait(player, "兑换", *row.baoku);
    // These words are part of the toast 该商品暂时无法兑换！, which an offer that the game cannot give
    // brings up.
    EXPECT_FALSE(player.Sees("无法兑换")) << *row.baoku;
  }
}

TEST_F(SpendingTest, TheTreasureHouseChargesOnlyForWhatItGives) {
  server.Operate(
      {"offers", "精力50=4", "装备点数100=3", "寻宝券=3", "不存在的宝贝=1", "精力很多=1"});
  // Energy may pass the 300 that the dungeon shows as its limit: 290 + 50 is stored as 340.
  record().energy = "290";
  StoreRecord(player);
  const int tickets = core().lookups.ItemNum("寻宝券");
  OpenFromMenu(player, "宝库");
  // The purse runs 10, 10, 6, 3, 3, 0. The first two offers cannot be given and take nothing, the
  // second 精力50 costs 4 with only 3 left, and the ticket takes exactly the last 3.
  const std::array<const char*, 3> kPurchases[] = {
      {"不存在的宝贝", "该商品暂时无法兑换！", "武林币：10"},
      {"精力很多", "该商品暂时无法兑换！", "武林币：10"},
      {"精力50", "精力+50", "武林币：6"},
      {"装备点数100", "装备点数+100", "武林币：3"},
      {"精力50", "武林币不足！", "武林币：3"},
      {"寻宝券", "获得", "武林币：0"}};
  for (const auto& [offer, toast, purse] : kPurchases) {
    player.Wait(1);
    TapAndWait(player, "兑换", offer);
    EXPECT_THAT(player.Screen(), ShowsAll(toast, purse)) << offer;
  }
  EXPECT_EQ(core().lookups.ItemNum("寻宝券"), tickets + 1);
  const GameTable stored = StoredRecordOf(player);
  EXPECT_THAT((std::array{stored.wulin, stored.energy, stored.point}),
              ElementsAre("0", "340", "100"));
}

// An exchange that would give the record more than it can hold is refused for that: the coins
// were enough, and the player is not told otherwise.
TEST_F(SpendingTest, AnExchangeThatTheRecordCannotHoldIsNoShortageOfCoins) {
  server.Operate({"offers", "装备点数100=3"});
  // 2147483600 + 100 is 53 more than 2147483647, the largest 32-bit int.
  record().point = "2147483600";
  StoreRecord(player);
  OpenFromMenu(player, "宝库");
  TapAndWait(player, "兑换", "装备点数100");
  EXPECT_THAT(player.Screen(), ShowsAll(std::string(kPushFailed), "武林币：10"));
  EXPECT_FALSE(player.Sees("武林币不足！"));
  EXPECT_EQ(StoredRecordOf(player).point, "2147483600");
}

TEST_F(DungeonTest, EveryTierCostsEnergyAndPaysPointsCoinsAndCards) {
  // At 3 a fight, 29 pays for nine floors and leaves 2, too little for the tenth fight tried at
  // the end.
  record().energy = "29";
  StoreRecord(player);
  OpenFromMenu(player, "副本");
  Shot("dungeon");
  int tier = 0;
  for (const char* floor :
       {"一层", "二层", "三层", "四层", "五层", "六层", "七层", "八层", "九层"}) {
    // A copy from before the fight; the sums in the toast must equal what the stored row has
    // gained over it.
    const GameTable before = record();
    player.Tap("挑战", floor);
    Win();
    const GameTable stored = StoredRecordOf(player);
    EXPECT_THAT(player.Screen(), Shows(fmt::format(" {}装备点数 {}武林币",
                                                   Amount(stored.point) - Amount(before.point),
                                                   Amount(stored.wulin) - Amount(before.wulin))));
    player.Tap("确定");
    ASSERT_EQ(player.TopPanel(), "inventory/Reward");
    // The increment happens here, so the purse check below already counts this fight: after the
    // first it expects 29 - 3 = 26. Only the first floor's card is opened by tapping.
    if (tier++ == 0) {
      player.Tap("装备");
      player.Wait(1);
      player.Tap("close");
      EXPECT_GE(core().saveData.Equip.back().Level, 30);
    } else {
      player.Game().rewards.Show({});
    }
    player.Tap("close");
    EXPECT_EQ(player.Text("purse"), fmt::format("当前精力：{}/300", 29 - 3 * tier));
  }
  player.Tap("挑战", "一层");
  EXPECT_THAT(player.Screen(), Shows("精力不足！"));
}

TEST(DungeonCardsTest, GrowInNumberAndLevelWithTheTier) {
  GameData catalogue;
  for (const int level : {29, 30, 40, 41, 69, 70, 80}) {
    catalogue.Equip.push_back({.Name = std::to_string(level), .Level = level});
  }
  // The pool holds pointers to pieces, so the matcher has to look through them.
  const auto level = [](int it) { return testing::Pointee(Field(&Equip::Level, it)); };
  // Both ends of a tier's range belong to it: for tier 0, 30 and 40 are in while 29 and 41 are
  // out.
  EXPECT_THAT(DungeonPool(catalogue, 0), ElementsAre(level(30), level(40)));
  EXPECT_THAT(DungeonPool(catalogue, 8), ElementsAre(level(70), level(80)));

  for (const auto& [tier, most] : {std::pair{0, 1}, {2, 1}, {6, 3}, {7, 4}, {8, 4}}) {
    Draws draws(1);
    // Queued values take the place of random ones, so the number of cards and their red rarity can
    // be stated exactly.
    draws.Queue({0.92f});
    draws.QueueWhole({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    EXPECT_THAT(DrawDungeonCards(catalogue, tier, draws),
                AllOf(SizeIs(most), Each(Field(&Reward::rarity, "red"))));
  }
}

TEST(GearOffersTest, WeaponsBeginTenLevelsLaterAndCostDouble) {
  const GameData catalogue = {.Equip = {{.Kind = "武器", .Level = 60},
                                        {.Kind = "武器", .Level = 61},
                                        {.Kind = "衣服", .Level = 50},
                                        {.Kind = "衣服", .Level = 60}}};
  EXPECT_THAT(GearOffers(catalogue),
              ElementsAre(Field(&GearOffer::points, 30), Field(&GearOffer::points, 150)));
}

TEST_F(SpendingTest, PointsBuyAPieceOfADrawnRarity) {
  const GearOffer offer = GearOffers(core().gameData).at(0);
  // Exactly the price, so the first purchase leaves 0 and the second has to be refused.
  record().point = std::to_string(offer.points);
  StoreRecord(player);
  player.Tap("close");
  TalkTo(player, "百晓生", "兑换装备");
  player.Skip();
  Shot("gear-exchange");
  // Queued before the tap that starts the purchase; a draw of 0.65 makes the piece orange.
  draws.Queue({0.65f});
  player.Tap("兑换", offer.pattern->Name);
  player.Wait(1);
  EXPECT_THAT(core().saveData.Equip.back(),
              AllOf(Field(&Equip::Name, offer.pattern->Name), Field(&Equip::Rarity, "orange")));
  EXPECT_EQ(StoredRecordOf(player).point, "0");
  player.Tap("close");
  player.Tap("兑换", offer.pattern->Name);
  EXPECT_THAT(player.Screen(), ShowsAll("装备点数不足！", "装备点数：0"));
}

// A piece that the catalogue cannot make is not paid for; one that it can no longer make when
// the points are spent is said so, and given when the exchange opens again with it back.
TEST_F(SpendingTest, AnExchangeOfAPieceThatCannotBeMadeEndsAndIsToldSo) {
  const GearOffer offer = GearOffers(core().gameData).at(0);
  // The offer points into the catalogue's own vector. The subtraction recovers the index and so a
  // reference that can be written; what is changed through it is also seen through offer.pattern,
  // whose name stays intact for the taps below.
  Equip& pattern = core().gameData.Equip.at(offer.pattern - core().gameData.Equip.data());
  const Equip whole = pattern;
  record().point = std::to_string(offer.points);
  StoreRecord(player);
  player.Game().gearExchange.OpenDuiHuan();
  player.Wait(1);
  const std::size_t pieces = core().saveData.Equip.size();

  // Spoilt before the tap: the exchange is refused and the points stay.
  pattern.Innum.clear();
  player.Tap("兑换", offer.pattern->Name);
  player.WaitForAnswers();
  EXPECT_THAT(player.Screen(), Shows("该商品暂时无法兑换！"));
  EXPECT_EQ(StoredRecordOf(player).point, std::to_string(offer.points));

  // Whole again for the purchase, so the points are spent; the piece is then spoilt between the
  // backend's answer and its making. The player is told, has 0 points and no new piece.
  pattern = whole;
  player.Wait(3);
  player.Tap("兑换", offer.pattern->Name);
  player.WaitForAnswers();
  pattern.Innum.clear();  // before the piece is made
  player.Wait(1);
  EXPECT_THAT(player.Screen(), Shows("该商品暂时无法兑换！"));
  EXPECT_EQ(StoredRecordOf(player).point, "0");
  EXPECT_EQ(core().saveData.Equip.size(), pieces);

  // With the pattern back, opening the exchange hands over the piece still owed. The points stay
  // at 0, so it is not charged twice.
  pattern = whole;
  player.Tap("close");
  player.Game().gearExchange.OpenDuiHuan();
  player.Wait(1);
  player.WaitForAnswers();
  EXPECT_EQ(core().saveData.Equip.size(), pieces + 1);
  EXPECT_EQ(core().saveData.Equip.back().Name, offer.pattern->Name);
  EXPECT_EQ(StoredRecordOf(player).point, "0");
  EXPECT_EQ(player.Text("purse"), "装备点数：0");
  // One matcher in ElementsAre allows exactly one logged error, although the piece could not be
  // made on two occasions.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows("no usable piece")));
}

TEST_F(FameExchangeTest, FameBuysEachManualAndSkillOnceWithoutAnAccount) {
  // The first manual costs 30 and leaves 2999, which is too little for 打狗棒法; the skill then takes
  // 1000. Asking again for something already owned costs nothing.
  hero().Fame = 3029;
  TalkTo(player, "韦郎君", "兑换武功秘籍");
  player.Skip();
  Shot("fame-exchange");
  const std::array<const char*, 3> kPurchases[] = {
      {"强身健体术", "获得秘籍：强身健体术", "声望：2999"},
      {"强身健体术", "你已拥有此秘籍，无须兑换！", "声望：2999"},
      {"打狗棒法", "声望不足！", "声望：2999"},
      {"龟派气功", "学会武功：龟派气功", "声望：1999"},
      {"龟派气功", "你已学会此武功，无须兑换！", "声望：1999"}};
  for (const auto& [ware, toast, purse] : kPurchases) {
    player.Tap("兑换", ware);
    EXPECT_THAT(player.Screen(), ShowsAll(toast, purse));
  }
}

}  // namespace
}  // namespace vantrell
