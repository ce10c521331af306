/*
 * Checks what the hero, state, item, equipment, mission and market lists display for data that
 * each test writes directly. Panels build their rows from the save when they open or change tab,
 * so the data is set first. Where a whole block of rows is compared, an extra row fails as surely
 * as a missing one.
 */
#include "core/level_up.h"
#include "inventory/equipment_rules.h"
#include "inventory/goods_rows.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

using ListsTest = GameTest;

TEST_F(ListsTest, TheHeroPageShowsValuesInTheirOwnFormsAndLevelsUp) {
  hero().Level = 4;
  // 7 beyond the need of level 4: levelling up carries the 7 over, and that is too little for the
  // second tap.
  hero().Exp = ExpNeed(4) + 7;
  // Exactly halfway between two hundredths, and shown rounded up; the next level's 200.125
  // likewise reads 200.13.
  hero().Hplimit = 150.125;
  hero().SetHp(120);
  // Shown at the cap rather than as 500%. The cap is 0.99 in single precision, 0.990000009536743
  // as a double, hence the long tail after 99.
  hero().Crit = 5;
  hero().Dodge = 0.15;
  hero().Good = -15;
  player.Tap("人物");
  EXPECT_THAT(player.Screen(), ShowsAll("等级：4\n", "生命：120.00/150.13", "闪避：15%",
                                        "暴击：99.0000009536743%", "善恶：-15"));
  Shot("hero-details");

  player.Tap("升级");
  EXPECT_THAT(player.Screen(),
              ShowsAll("等级：5\n", fmt::format("经验：7/{}", ExpNeed(5)), "/200.13"));
  player.Tap("升级");
  EXPECT_THAT(player.Screen(), ShowsAll("经验不足！", "等级：5\n"));
}

TEST_F(ListsTest, TheStatesPageShowsWornPiecesInTheirSlots) {
  core().saveData.Equip = {{.Name = "麻布衣", .Kind = "身"},
                           {.Name = "麻布手套", .Kind = "手", .Rarity = "cyan"}};
  // An index into saveData.Equip: the gloves are worn, and the 麻布衣 at 0 is only owned, so its slot
  // stays bare.
  hero().Equip = {1};
  FindLast(hero().State, "醒神")->Level = 3;
  player.Tap("人物");
  player.Tap("状态");
  const std::string bare = "当前栏位无装备\n";
  EXPECT_EQ(player.Text("cells"), bare + bare + bare + "手：麻布手套\n" + bare + bare);
  EXPECT_THAT(player.Screen(), AllOf(Shows("醒神:3层"), Not(Shows("名字："))));
  Shot("hero-states");
}

TEST_F(ListsTest, ItemsLieUnderTheTabOfTheirKindInTheOrderOfTheSave) {
  // 丁 has none left and 戊 has a kind that neither tab takes, so they get no row. 己 comes after 丙
  // although it is of 甲's kind.
  core().saveData.Item = {
      {.Name = "甲", .Kind = "丹药", .Num = 2},   {.Name = "乙", .Kind = "礼物", .Num = 3},
      {.Name = "丙", .Kind = "食物", .Num = 4},   {.Name = "丁", .Kind = "食物", .Num = 0},
      {.Name = "戊", .Kind = "怪东西", .Num = 1}, {.Name = "己", .Kind = "丹药", .Num = 5}};
  const std::string consumables = "甲\n2\n出售\n使用\n丙\n4\n出售\n使用\n己\n5\n出售\n使用\n";
  player.Tap("物品");
  EXPECT_EQ(player.Text("rows"), consumables);
  player.Tap("杂项");
  EXPECT_EQ(player.Text("rows"), "乙\n3\n出售\n使用\n");

  // 杂项 was open; a reopened panel starts again on 消耗品.
  player.Tap("关闭");
  player.Tap("物品");
  EXPECT_EQ(player.Text("rows"), consumables);
}

TEST_F(ListsTest, APanelFilledAheadStaysHiddenAndOpensOnWhatIsOwnedThen) {
  const std::string tab(EquipSlots().front().Name);
  core().saveData.Item = {{.Name = "甲", .Kind = "丹药", .Num = 2},
                          {.Name = "乙", .Kind = "礼物", .Num = 3}};
  core().saveData.Equip = {{.Name = "木剑", .Kind = tab}};
  player.Tap("物品");
  ui::Widget& pieces = **std::ranges::find(player.director.Widgets().Children(), "inventory/Equip",
                                           &ui::Widget::Name);
  player.director.Handle([&](ui::Screen&) { static_cast<ui::Panel&>(pieces).Prepare(); });
  EXPECT_FALSE(pieces.IsShown());
  EXPECT_EQ(player.TopPanel(), "inventory/Item");
  const ui::Widget& rows = **std::ranges::find(pieces.Children(), "rows", &ui::Widget::Name);
  EXPECT_EQ(rows.Children().size(), 1);

  // The open panel is still the one that its tabs rebuild.
  player.Tap("杂项");
  EXPECT_EQ(player.Text("rows"), "乙\n3\n出售\n使用\n");

  // Added after Prepare filled the list, so it shows only if opening the panel fills it again.
  core().saveData.Equip.push_back({.Name = "柴刀", .Kind = tab});
  player.Tap("关闭");
  player.Tap("装备");
  EXPECT_THAT(player.Text("rows"), ShowsAll("木剑", "柴刀"));
}

TEST_F(ListsTest, AMissionShowsItsTargetAndEveryKindOfReward) {
  const std::string book = core().gameData.Book.front().Name;
  // Step counts from 0: 1 picks 后, and 3 is past 丙事's single target, which reads 无. For equipment
  // the number is no count, so 4 still shows *1. Kind 8 adds no text.
  core().saveData.Mission = {{"甲事",
                              "主线任务",
                              "进行中",
                              1,
                              {"先", "后"},
                              {{"彩票", kRewardItem, 3},
                               {"麻布衣", kRewardEquip, 4},
                               {book, kRewardBook, 0},
                               {"", kRewardMoney, 100},
                               {"", kRewardGood, 5},
                               {"", kRewardGood, -5},
                               {"", kRewardFame, 2},
                               {"捕快", kRewardFeeling, 9},
                               {"", 8, 1},
                               {"", kRewardExp, 70}}},
                             {"乙事", "支线任务", "未接受", 0, {"等"}},
                             {"丙事", "日常任务", "已完成", 3, {"只有一步"}}};
  player.Tap("任务");
  EXPECT_EQ(player.Text("rows"),
            "任务：甲事\n主线任务\n当前目标：后\n任务奖励： 彩票*3 麻布衣*1 秘籍：" + book +
                " 金钱+100善恶+5 善恶-5 声望+2 捕快好感*9 经验+70\n");
  player.Tap("已完成");
  EXPECT_EQ(player.Text("rows"), "任务：丙事\n日常任务\n当前目标：无\n任务奖励：\n");
}

TEST_F(ListsTest, AMarketRowComparesThePriceWithTheBase) {
  // The later 茶 is the base: 90 against 100 is -10%. 盐 with a base of 0, which nothing can be
  // divided by, and 铁 with none get no percentage.
  core().gameData.Goods = {{"茶", 7}, {"茶", 100}, {"盐", 0}};
  core().saveData.MarketGoods = {{"茶", 100}, {"茶", 90}, {"茶", 150}, {"盐", 5}, {"铁", 5}};
  ui::Rows<GoodsRow> rows(nullptr, "rows");
  ListMarketGoods(core(), rows, [](int) {});

  std::vector<std::string> changes;
  for (int i = 0; i < rows.Count(); ++i) changes.push_back(rows[i].detail.Text());
  EXPECT_THAT(changes, ElementsAre("+<color=orange>0.00</color>%", "-<color=red>10.00</color>%",
                                   "+<color=orange>50.00</color>%", "", ""));
}

}  // namespace
}  // namespace vantrell
