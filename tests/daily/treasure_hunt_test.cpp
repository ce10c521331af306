/*
 * Plays one treasure hunt through its panels, then tests the rules behind it directly. The pool
 * test fixes the draws to see which items a tier may give. The last test runs 10,000 hunts per
 * tier and compares the mean number of cards with worked-out values.
 */
#include <cmath>
#include <map>

#include "daily/treasure_rules.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

using TreasureHuntTest = GameTest;

TEST_F(TreasureHuntTest, TheChestStaysUntilItsLastCardIsClaimed) {
  core().gameData.Equip.clear();  // so that no new piece comes up over the chest
  core().grants.AddItem("寻宝券", 6);
  const int money = hero().Money();
  player.Tap("更多");
  player.Tap("寻宝");
  player.Tap("出发", "高级寻宝");
  EXPECT_THAT(player.Screen(), Shows("寻宝券不足！"));
  Shot("treasure-hunts");
  player.Tap("出发", "初级寻宝");
  player.Wait(2.2);
  Shot("treasure-chest");
  player.Tap("点击开启宝箱");
  player.Wait(0.5);
  Shot("treasure-cards");
  int cards = 0;
  // Closing becomes possible only after the last card is claimed, so the loop's count is the
  // number of cards in the chest.
  for (; !player.CanTap("关闭"); ++cards) player.Tap("row");
  EXPECT_GE(cards, 4);
  EXPECT_GE(hero().Money(), money + 500);
  player.Tap("关闭");
  // The hunt cost three of the six tickets; the refused one took none.
  EXPECT_EQ(player.Text("purse"), "寻宝券：3");
}

TEST(TreasureRulesTest, EachTierHasItsOwnItems) {
  GameData catalogue;
  catalogue.Item = {{"白药", "丹药", "white"}, {"绿菜", "食物", "lime"},
                    {"红铁", "材料", "red"},   {"紫礼", "礼物", "purple"},
                    {"绿挂机卡", "", "lime"},  {"紫挂机卡", "", "purple"}};
  Draws draws(1);
  // Tier 0 adds 紫挂机卡 when the draw is below 0.3: 0.29 brings it and 0.3 does not. 白药 and 紫礼 are in
  // none of the pools.
  draws.Queue({0.29f, 0.3f});
  EXPECT_THAT(TreasureItemPool(catalogue, 0, draws), ElementsAre("挂机加速卡", "绿菜", "紫挂机卡"));
  EXPECT_THAT(TreasureItemPool(catalogue, 0, draws), ElementsAre("挂机加速卡", "绿菜"));
  EXPECT_THAT(TreasureItemPool(catalogue, 1, draws), ElementsAre("挂机完成卡", "改名卡", "红铁"));
  EXPECT_THAT(TreasureItemPool(catalogue, 2, draws),
              ElementsAre("改名卡", "红铁", "绿挂机卡", "紫挂机卡"));
}

TEST(TreasureRulesTest, ManyHuntsAgreeWithTheOdds) {
  GameData catalogue;
  // With 1 passed to DrawTreasure, a piece of level 11 can be found and one of level 12 cannot.
  catalogue.Equip = {{.Name = "近", .Level = 11}, {.Name = "远", .Level = 12}};
  // The mean number of cards in a hunt, by tier.
  const std::map<std::string, double> means[] = {
      {{"近white", 1.5 * 0.4}, {"近orange", 1.5 * 0.03}, {"远white", 0}, {"items", 3.375}},
      {{"近lime", 3 * 0.3}, {"近red", 3 * 0.09}, {"items", 5.5}},
      {{"近lime", 0}, {"近cyan", 5 * 0.3}, {"近orange", 5 * 0.15}, {"items", 8}}};
  Draws draws(1);
  for (int tier = 0; tier < 3; ++tier) {
    std::map<std::string, double> cards;
    int largestStack = 0;
    for (int hunt = 0; hunt < 10'000; ++hunt) {
      for (const Reward& find : DrawTreasure(catalogue, tier, 1, draws)) {
        // Items are counted together whatever their name, other finds by name and rarity.
        ++cards[find.kind == kRewardItem ? "items" : find.name + find.rarity];
        if (find.kind == kRewardItem) largestStack = std::max(largestStack, find.num);
      }
    }
    for (const auto& [card, mean] : means[tier]) {
      // The allowance grows with the root of the mean, as random spread does. For a mean of 0 it
      // is 0, so a single such card fails the test.
      EXPECT_NEAR(cards[card] / 10'000, mean, 0.04 * std::sqrt(mean)) << tier << card;
    }
    EXPECT_EQ(largestStack, tier + 2);
  }
}

}  // namespace
}  // namespace vantrell
