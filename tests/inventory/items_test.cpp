/*
 * Drives the item panel by taps, slider moves and typing, then checks the text on screen and the
 * save behind it. Hold writes one stack straight into the save and opens its tab; Use does so with
 * a catalogue record and taps 使用. Chance is fixed by queueing draws before they are taken.
 */
#include "support/game_test.h"

namespace vantrell {
namespace {

class ItemsTest : public GameTest {
 protected:
  /// Leaves the hero with this stack alone, and opens its tab.
  void Hold(Item stack, std::string_view tab = "消耗品") {
    // Closes the panel an earlier call left open, so loops can call this again. The save changes
    // before 物品 is tapped because opening the panel builds its rows.
    if (player.TopPanel() != "core/Home") player.Tap("关闭");
    core().saveData.Item = {std::move(stack)};
    player.Tap("物品");
    player.Tap(tab);
  }

  void Use(std::string_view name) {
    Item stack = core().gameData.Item.at(core().lookups.WhatItem(name));
    stack.Num = 1;
    Hold(stack);
    player.Tap("使用");
  }

  int State(std::string_view name) const { return FindLast(hero().State, name)->Level; }
};

TEST_F(ItemsTest, PartOfAStackIsSoldByTheSlider) {
  hero().SetMoney(0);
  Hold({.Name = "彩票", .Kind = "礼物", .Sellprice = 20, .Num = 5}, "杂项");
  player.Tap("出售");
  player.Tap("确认出售");
  EXPECT_THAT(player.Screen(), ShowsAll("请选择数量！", "数量：0", "总价：0"));
  player.Set("slider", 3);
  EXPECT_THAT(player.Screen(), ShowsAll("数量：3", "总价：60"));
  Shot("sell-stack");
  player.Tap("确认出售");
  EXPECT_THAT(player.Text("rows"), Shows("彩票\n2\n"));

  player.Tap("出售");
  player.Set("slider", 2);
  core().grants.AddItem("彩票", -1);  // as a story scene might, with the dialog open
  player.Tap("确认出售");
  // Two were chosen but one was left, so one is sold: 60 + 20 = 80, where the stale choice would
  // pay 100.
  EXPECT_EQ(hero().Money(), 80);
  EXPECT_EQ(player.Text("rows"), "");
}

TEST_F(ItemsTest, WhatCannotBeUsedSaysWhyAndStays) {
  // For 材料 the toast depends on Effect too. The last begins with a line break because 不可使用！ alone
  // would also match the longer toast above it.
  const std::array<const char*, 3> kCases[] = {{"丹药", "", "只能在战斗中使用！"},
                                               {"礼物", "", "只能在送礼中使用！"},
                                               {"材料", "可烹饪、炼药", "炼药材料，不可使用！"},
                                               {"材料", "好看", "\n不可使用！"}};
  for (const auto& [kind, effect, toast] : kCases) {
    Hold({.Name = "彩票", .Kind = kind, .Effect = effect, .Num = 1},
         kind == std::string_view("丹药") ? "消耗品" : "杂项");
    player.Tap("使用");
    EXPECT_THAT(player.Screen(), Shows(toast));
    EXPECT_EQ(core().lookups.ItemNum("彩票"), 1);
  }
}

TEST_F(ItemsTest, FoodHealsWithinTheLimitAndRaisesStatesByChance) {
  hero().Hplimit = 1000;
  hero().Mplimit = 50;
  hero().SetMp(50);
  // Lowered after SetMp, which leaves Mp at 50 over a limit of 40; a food that wrote Mp back
  // within its limit would pull it down.
  hero().Mplimit = 40;
  hero().SetHp(850);
  draws.Queue({0.24f, 0.25f});
  Use("锅巴");
  EXPECT_EQ(hero().Hp(), 950);
  EXPECT_EQ(hero().Mp(), 50) << "what does not gain is not set";
  EXPECT_EQ(State("饱腹"), 1);
  EXPECT_EQ(State("伤食"), 0);
  EXPECT_THAT(core().saveData.Item, IsEmpty());

  hero().SetHp(100);
  draws.QueueWhole({9});
  Use("咸鱼干");
  // The float 0.05f widens to slightly more than 0.05, and EXPECT_EQ compares exactly, so a plain
  // 150 would not match.
  EXPECT_EQ(hero().Hp(), 100 + 1000 * double{0.05f});
  EXPECT_EQ(State("异味"), 3);

  Use("四喜丸子");
  EXPECT_EQ(hero().Hp(), 1000);
}

TEST_F(ItemsTest, ADrinkRaisesTheEnergyUpToItsCap) {
  // Each drink adds 50: 20 becomes 70, while 180 stops at 200 instead of 230.
  for (const auto& [before, after] : {std::pair{20, 70}, {180, 200}}) {
    core().saveData.SaveNum[kEnergy] = before;
    Use("咖啡");
    EXPECT_EQ(core().saveData.SaveNum[kEnergy], after);
  }
  EXPECT_THAT(player.Screen(), Shows("请在宝库中回复精力！"));
}

TEST_F(ItemsTest, PursesAndTicketsPayASecondLater) {
  const std::tuple<const char*, float, int> kCases[] = {
      {"瘪瘪的钱包", 0, 750}, {"鼓鼓的钱包", 0, 2500}, {"彩票", 0.05f, 100}, {"刮刮乐", 0.6f, 0}};
  player.frameSeconds = 0.25f;
  for (const auto& [name, draw, money] : kCases) {
    hero().SetMoney(0);
    Use(name);
    // 0.75 s falls short of the second and the further 0.5 s passes it, so the purse is seen
    // before and after the payment.
    player.Wait(0.75);
    EXPECT_THAT(player.Screen(), Shows("勿扰"));
    EXPECT_EQ(hero().Money(), 0);
    // A fresh generator drops draws that the previous case left in the queue.
    draws = Draws(1);
    draws.Queue({draw});
    draws.QueueWhole({9999, 9999, 9999});
    player.Wait(0.5);
    EXPECT_THAT(player.Screen(), Shows(fmt::format("金钱：{}\n", money)));
  }
}

TEST_F(ItemsTest, AParcelHoldsCheapThingsOrNothing) {
  auto& catalogue = core().gameData.Item;
  catalogue = {{.Name = "信物", .Kind = "事件"},
               {.Name = "鼓鼓的包裹", .Kind = "特殊", .Buyprice = 3001},
               {.Name = "饼", .Kind = "食物", .Buyprice = 3000}};
  Use("鼓鼓的包裹");
  draws.QueueWhole({3, 0, 0, 0});
  player.Wait(1.1);
  EXPECT_THAT(player.Text("rows"), Shows("饼\n3\n"));

  catalogue.pop_back();
  Use("鼓鼓的包裹");
  player.Wait(1.1);
  EXPECT_THAT(player.Screen(), Shows("包裹里空空如也……"));
}

TEST_F(ItemsTest, ALetterIsShownWholeAndItsNameLeadsNowhereElse) {
  Hold({.Name = "任务攻略", .Kind = "书信", .Num = 1}, "杂项");
  player.Tap("使用");
  player.Wait(0.1);
  EXPECT_GT(player.Text("letter").size(), 200u);
  Shot("letter");
  player.Tap("关闭");
  EXPECT_EQ(core().lookups.ItemNum("任务攻略"), 1);

  // Put into a path unchanged, the second name could lead back to a real letter; it must count as
  // unknown.
  for (const char* name : {"不存在的信", "../letters/任务攻略"}) {
    Hold({.Name = name, .Kind = "书信", .Num = 1}, "杂项");
    player.Tap("使用");
    player.Wait(0.1);
    EXPECT_EQ(player.Text("letter"), "找不到这封信的内容。");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows(name)));
    player.Tap("关闭");
  }
}

TEST_F(ItemsTest, ATypedNameIsShownLiterallyAndSurvivesSaving) {
  // Markup, a quote and a backslash: the first must not colour the text, and the others must come
  // back from the save unaltered.
  const std::string name = R"(<color=red>"侠\</color>)";
  Use("改名卡");
  player.Tap("确认改名");
  EXPECT_THAT(player.Screen(), Shows("请输入名字！"));
  player.Type("heroName", name);
  Shot("rename");
  player.Tap("确认改名");
  player.Tap("关闭");

  SaveAndLoad();
  player.Tap("人物");
  EXPECT_THAT(player.Screen(), Shows("名字：" + name));
}

}  // namespace
}  // namespace vantrell
