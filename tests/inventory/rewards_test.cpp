/*
 * Exercises the reward and gift code panels up to what reaches the save. Reward swaps in entries
 * for the first mission and has the game offer them as cards, which are claimed by tapping. Redeem
 * needs the code panel open already, which the script line LiBaoOpen does. Used codes are
 * remembered in the save.
 */
#include "game/game_manager.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class RewardsTest : public GameTest {
 protected:
  void Reward(std::vector<DepotGoods> entries) {
    core().saveData.Mission.at(0).Reward = std::move(entries);
    player.Game().rewards.MissionReward(0);
  }

  void Redeem(const std::string& code) {
    player.Type("code", code);
    player.Tap("兑换");
  }

  // Read from the platform settings, so no code is spelled out here. player belongs to the base
  // fixture and is built before this reference binds.
  const GiftSettings& codes = player.platform.settings.gifts;
};

TEST_F(RewardsTest, EachCardGrantsItsRewardAndTheWayOutComesLast) {
  const std::string book = core().gameData.Book.back().Name;
  // A copy to compare with later. npc below is a reference into the save and changes with it, so
  // its Feeling is copied separately.
  const Character before = hero();
  const Npc& npc = *FindLast(core().saveData.Npc, "捕快");
  const int feeling = npc.Feeling;
  Reward({{"彩票", kRewardItem, 3},
          {"", kRewardMoney, 500},
          {book, kRewardBook, 0},
          {"", kRewardFame, -10},
          {"", kRewardGood, 7},
          {"捕快", kRewardFeeling, 9},
          {"", kRewardExp, 70},
          {"麻布衣", kRewardEquip, 2}});
  Shot("rewards");

  for (const std::string card :
       {"500", "彩票*3", book.c_str(), "-10", "7", "捕快*9", "70", "麻布衣"}) {
    EXPECT_FALSE(player.CanTap("关闭"));
    player.Tap(card);
  }
  player.Wait(0.7);
  player.Tap("收下");
  player.Tap("关闭");
  EXPECT_EQ(core().lookups.ItemNum("彩票"), 3);
  EXPECT_TRUE(core().lookups.BookCheck(book));
  EXPECT_EQ(core().saveData.Equip.back().Rarity, "cyan");
  EXPECT_EQ(hero().Money(), before.Money() + 500);
  EXPECT_EQ(hero().Fame, before.Fame - 10);
  EXPECT_EQ(hero().Good, before.Good + 7);
  EXPECT_EQ(hero().Exp, before.Exp + 70);
  EXPECT_EQ(npc.Feeling, feeling + 9);
}

TEST_F(RewardsTest, ANewSetReplacesTheOldAndWhatNamesNothingGetsNoCard) {
  Reward({{"", kRewardMoney, 500}});
  // The first two names are unknown and 6 is no grade of 麻布衣 (2 gives cyan), so each logs an
  // error. Kinds 8 and -1 are passed over silently.
  Reward({{"无此物", kRewardItem, 1},
          {"无此人", kRewardFeeling, 1},
          {"麻布衣", kRewardEquip, 6},
          {"", 8, 1},
          {"", -1, 1}});
  EXPECT_EQ(player.Text("cards"), "");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows("无此物"), Shows("无此人"), Shows("麻布衣")));
  player.Tap("关闭");
}

TEST_F(RewardsTest, TheStoryCanWaitUntilThePanelIsLeft) {
  Reward({{"", kRewardMoney, 500}});
  PlayScript("wait reward\n旁白: 后话。");
  player.Tap("500");
  player.Wait(0.2);
  // The only card is claimed, yet the script still waits, because it is 关闭 that ends the reward.
  EXPECT_EQ(player.TopPanel(), "inventory/Reward");
  player.Tap("关闭");
  player.Wait(0.1);
  EXPECT_THAT(player.Screen(), Shows("后话。"));
}

TEST_F(RewardsTest, AGiftCodeWorksOnceInASaveAndOnlyWhenExact) {
  const int money = hero().Money();
  PlayScript("> LiBaoOpen");
  Shot("gift-code");
  player.Tap("兑换");
  EXPECT_THAT(player.Screen(), Shows("请输入礼包码！"));
  // The code is compared as typed, without trimming the space.
  Redeem(codes.money + " ");
  EXPECT_THAT(player.Screen(), Shows("无效的礼包码！"));
  Redeem(codes.money);
  Redeem(codes.luck);
  Redeem(codes.training);
  EXPECT_EQ(core().lookups.ItemNum("寻宝券"), 5);
  player.Tap("关闭");

  SaveAndLoad();
  PlayScript("> LiBaoOpen");
  Redeem(codes.money);
  EXPECT_THAT(player.Screen(), Shows("礼包码已使用！"));
  EXPECT_EQ(hero().Money(), money + 3000);
}

TEST_F(RewardsTest, EveryPieceOfTheOutfitArrivesHoweverQuicklyItIsClaimed) {
  const std::size_t owned = core().saveData.Equip.size();
  PlayScript("> LiBaoOpen");
  Redeem(codes.outfit);
  player.frameSeconds = 0.1f;
  for (int i = 0; i < 5; ++i) {
    player.Tap("麻布");
    // The next card is tapped as soon as feedback ends, with no pause for the last piece; the
    // count below would fall short if one claim displaced another.
    player.WaitUntil([&] { return !core().feedback.IsProcessing(); });
    if (player.CanTap("收下")) player.Tap("收下");
  }
  player.Wait(0.7);
  ASSERT_EQ(core().saveData.Equip.size(), owned + 5);
  EXPECT_EQ(core().saveData.Equip.back().Rarity, "red");
}

TEST_F(RewardsTest, TheTestPanelsCodePassesForAWrongOne) {
  int opened = 0;
  player.Game().giftCodes.testPanelWanted.Connect([&] { ++opened; });
  PlayScript("> LiBaoOpen");
  Redeem(codes.testPanel);
  EXPECT_EQ(opened, 1);
  EXPECT_THAT(player.Screen(), Shows("无效的礼包码！"));
  // Nothing is recorded, so this code is not marked as used.
  EXPECT_THAT(core().saveData.Libaos, IsEmpty());
}

}  // namespace
}  // namespace vantrell
