/*
 * Tests fishing twice over: once through the panel with fixed draws, and once by counting many
 * catches against expected odds. The panel test shows that the water's state at the last look
 * before reeling in decides the catch. The odds test calls DrawCatch directly with a chosen look.
 */
#include "daily/angler.h"

#include "daily/visit.h"

namespace vantrell {
namespace {

using AnglerTest = GameTest;

TEST_F(AnglerTest, OnlyTheLastLookDecidesTheCatch) {
  FindLast(core().saveData.Mission, "初来乍到")->Step = 1;
  Visit(player, "李小渔", "钓鱼");
  // Three taps out of order come first: reeling in before casting, casting twice, and reeling in
  // too soon. They must leave the cast itself running.
  player.Tap("收杆");
  player.Tap("下杆");
  player.Wait(1.2);
  player.Tap("下杆");
  player.Tap("收杆");
  EXPECT_THAT(player.Text("log"), ShowsAll("你还没下杆！", "你已经下了杆！", "刚下杆就想收杆？"));

  draws.Queue({0.01f, 0.9f, 0.01f});  // a violent look, a still one, then the best of catches
  // The two waits give time for one look each; the third queued number is left for the catch.
  player.Wait(3.2);
  Shot("fishing");
  player.Wait(3);
  draws.QueueWhole({0});
  player.Tap("收杆");
  player.Wait(5);
  EXPECT_THAT(player.Text("log"),
              testing::EndsWith("剧烈波动……\n水面没有动静。\n开始收杆……\n你钓到了鲅鱼\n"));
  EXPECT_EQ(core().lookups.ItemNum("鲅鱼"), 1);
  Shot("fishing-catch");
}

TEST(CatchTest, FollowsTheWater) {
  // Looks of 0.04 and 0.05 lie on either side of a boundary: 海参 can be caught at the first and not
  // at the second. An empty name stands for catching nothing.
  const std::tuple<float, std::string_view, double> odds[] = {{0.04f, "海参", 0.05 / 2},
                                                              {0.04f, "大龙虾", 0.15 * 5 / 6},
                                                              {0.04f, "", 0},
                                                              {0.05f, "海参", 0},
                                                              {0.05f, "金龙鱼", 0.15 / 6},
                                                              {0.2f, "鲳鱼", 0.15 / 2},
                                                              {0.4f, "黄花鱼", 0.2 / 2},
                                                              {0.5f, "扇贝", 0.2 / 3},
                                                              {0.5f, "木头", 0.8 * 2 / 21},
                                                              {0.5f, "鼓鼓的包裹", 0.8 / 21}};
  Draws draws(1);
  for (const auto& [look, item, chance] : odds) {
    double caught = 0;
    for (int cast = 0; cast < 20'000; ++cast) caught += DrawCatch(look, draws).item == item;
    // A chance of 0.025 means about 500 of 20000 casts, and the tolerance is 160, so a rare catch
    // cannot pass for an impossible one.
    EXPECT_NEAR(caught / 20'000, chance, 0.008) << look << item;
  }
}

}  // namespace
}  // namespace vantrell
