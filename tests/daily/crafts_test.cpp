/*
 * Tests the smith, the medicine shop and the kitchen. The forging pool is checked alone on a tiny
 * catalogue; the rest goes through the shop panels, with materials granted beforehand and draws
 * queued where luck decides. The checks look at both what the panel says and what is left of the
 * materials.
 */
#include "daily/forge.h"
#include "daily/recipes.h"
#include "daily/visit.h"

namespace vantrell {
namespace {

TEST(ForgingPoolTest, HoldsBothEndsOfABandAndNeverTheDragonSpear) {
  GameData catalogue;
  catalogue.Equip = {{.Name = "剑", .Kind = "武器", .Level = 5},
                     {.Name = "龙啸枪", .Kind = "武器", .Level = 5},
                     {.Name = "鞋", .Kind = "鞋子", .Level = 6}};
  // Compares addresses, so the pool must point into the catalogue and not hold copies. The sword
  // at level 5 belongs to both the band that ends at 5 and the one that starts there, while 龙啸枪 of
  // the same level stays out of both.
  EXPECT_THAT(ForgingPool(catalogue, kWeapons, 0), ElementsAre(&catalogue.Equip[0]));
  EXPECT_THAT(ForgingPool(catalogue, kWeapons, 1), ElementsAre(&catalogue.Equip[0]));
  EXPECT_THAT(ForgingPool(catalogue, kClothing, 0), IsEmpty());
  EXPECT_THAT(ForgingPool(catalogue, kClothing, 1), ElementsAre(&catalogue.Equip[2]));
}

using CraftsTest = GameTest;

TEST_F(CraftsTest, ForgingYieldsAPieceOfTheBandAsRareAsItsMaterial) {
  core().grants.AddItem("较好的布料", 7);
  Visit(player, "铁匠铺老板", "打造");
  player.Tap("打一件兵器。");
  player.Tap("5-10级");
  EXPECT_EQ(player.Text("use"), "消耗材料：木头*6");
  player.Tap("10-15级");
  EXPECT_EQ(player.Text("use"), "消耗材料：劣质的生铁*9");

  // This choice needs eight pieces of cloth: seven are refused, and the one granted next makes it
  // possible and leaves none.
  for (const char* option : {"防具", "15-20级", "较好", "打造"}) player.Tap(option);
  EXPECT_THAT(player.Screen(), Shows("材料不足！"));
  core().grants.AddItem("较好的布料", 1);
  Shot("forge");
  player.Tap("打造");
  player.Wait(2.2);
  player.Tap("收下");
  // The new piece is the last one in the saved list, so it is looked up after it has been
  // accepted.
  const Equip& piece = core().saveData.Equip.back();
  EXPECT_NE(piece.Kind, "武器");
  EXPECT_THAT(piece.Level, testing::AllOf(testing::Ge(15), testing::Le(20)));
  EXPECT_EQ(piece.Rarity, RarityOf(core().gameData.Item, "较好的布料"));
  EXPECT_EQ(player.Text("held"), "持有：0");
}

TEST_F(CraftsTest, TheSmithOpensOnTheWareAskedFor) {
  Visit(player, "铁匠铺老板", "打造");
  player.Tap("打一件兵器。");
  player.Tap("关闭");
  core().grants.AddItem("劣质的布料", 3);
  // The window must draw the count of a page that was hidden when the panel was last shown.
  Visit(player, "铁匠铺老板", "打造");
  player.Tap("做一身行头。");
  // The weapon page was open last time, so this also shows that the panel does not stay on it.
  EXPECT_EQ(player.Text("use"), "消耗材料：劣质的布料*2");
  EXPECT_EQ(player.Text("held"), "持有：3");
}

TEST_F(CraftsTest, WithNothingToForgeNothingIsOfferedOrTaken) {
  core().gameData.Equip.clear();
  core().grants.AddItem("木头", 3);
  Visit(player, "铁匠铺老板", "打造");
  player.Tap("打一件兵器。");
  EXPECT_FALSE(player.CanTap("0-5级"));
  // No band can be chosen, and forging all the same must not use up the wood.
  player.Tap("打造");
  EXPECT_EQ(core().lookups.ItemNum("木头"), 3);
}

TEST_F(CraftsTest, ARecipeNeedsEverythingAndAFailureKeepsNothing) {
  const std::string& pill = Medicine().recipes[2].product;
  for (const char* herb : {"三七", "山药"}) core().grants.AddItem(herb, 2);
  core().grants.AddItem("黄连", 1);
  Visit(player, "回春堂老板", "炼药");
  player.Tap(pill);
  Shot("medicine");
  player.Tap("开始炼药");
  EXPECT_THAT(player.Screen(), ShowsAll("需要原料： 三七*1 山药*1 黄连*2", "材料不足，无法炼药！"));

  core().grants.AddItem("黄连", 3);
  // Queued after the refused attempt. The two numbers lie on either side of the line: 0.09 fails
  // and 0.1 succeeds.
  draws.Queue({0.09f, 0.1f});
  player.Tap("开始炼药");
  // The failure used up a full set: two of the first two herbs became one, and four 黄连 became two.
  // That is exactly enough for the second try.
  EXPECT_THAT(player.Screen(), ShowsAll("炼药失败！", "持有原料： 三七*1 山药*1 黄连*2"));
  player.Tap("开始炼药");
  EXPECT_EQ(core().lookups.ItemNum(pill), 1);
  EXPECT_EQ(core().lookups.ItemNum("黄连"), 0);
}

TEST_F(CraftsTest, TheKitchenCooks) {
  for (const char* fish : {"鲅鱼", "黄花鱼"}) core().grants.AddItem(fish, 1);
  Visit(player, "同福客栈掌柜", "烹饪");
  Shot("cooking");
  // Well above the 0.1 at which the medicine succeeded, and enough for the dish as well.
  draws.Queue({0.5f});
  player.Tap("开始烹饪");
  EXPECT_THAT(player.Screen(), ShowsAll("烹饪成功！", "获得" + Cooking().recipes[0].product));
}

}  // namespace
}  // namespace vantrell
