/*
 * Buys a pack of weapon cards through the panel and turns over its five cards one by one, checking
 * the saved equipment as it goes.
 */
#include "support/game_test.h"

namespace vantrell {
namespace {

using CardPacksTest = GameTest;

TEST_F(CardPacksTest, APackIsFiveCardsAndStaysOpenToTheLast) {
  hero().SetMoney(10'000);
  core().saveData.Equip.clear();
  player.Tap("更多");
  player.Tap("装备卡包");
  Shot("packs");
  player.Tap("购买", "中级防具卡包");
  EXPECT_THAT(player.Screen(), Shows("金钱不足！"));
  player.Tap("购买", "初级武器卡包");
  player.Wait(2);
  for (int card = 1; card <= 5; ++card) {
    Shot("pack-back");
    player.Tap("back");
    // The piece is already owned once its card is turned, before the tap that moves on.
    ASSERT_EQ(core().saveData.Equip.size(), card);
    EXPECT_EQ(core().saveData.Equip.back().Kind, "武器");
    EXPECT_THAT(player.Screen(), Shows(core().saveData.Equip.back().Name));
    Shot("pack-card");
    player.Tap("card");
  }
  EXPECT_EQ(player.TopPanel(), "inventory/Offers");
  EXPECT_EQ(player.Text("purse"), "金钱：0");
}

}  // namespace
}  // namespace vantrell
