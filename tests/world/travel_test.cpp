/*
 * Moves the hero around a small map and checks the title, log, clock and story messages. `SetUp`
 * replaces the map after the base setup and enters its top place, so the tests start there at hour
 * 8 of day 1. Steps taken with `进入` and `返回` pass an hour unless they are refused.
 */
#include "game/game_manager.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class TravelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    core().saveData.Map = {{"大地图", "地点", {"城", "少林外门"}},
                           {"赌场", "地点", {}},
                           {"少林外门", "地点", {}},
                           {"城", "地点", {"赌场", "天龙寺"}},
                           {"天龙寺", "地点", {}}};
    player.Game().travel.MapConfim("大地图");
  }

  std::string Clock() const { return player.Text("day") + "/" + player.Text("hour"); }
};

TEST_F(TravelTest, EachStepIsOneLevelAndOneHour) {
  player.Tap("进入", "城");
  // The casino's entry is labelled `罪恶深渊`, while the log uses its map name `赌场`.
  player.Tap("进入", "罪恶深渊");
  EXPECT_THAT(player.Text("log"), Shows("你来到了城\n你来到了赌场\n"));
  EXPECT_EQ(Clock(), "1/10");

  player.Tap("返回");
  EXPECT_EQ(player.Text("title"), "城");
  player.Tap("返回");
  player.Tap("返回");
  EXPECT_THAT(player.Screen(), Shows("已到达最顶层地图！"));
  // Two steps down and two up make four hours, 8 to 12; the refused third return adds none.
  EXPECT_EQ(Clock(), "1/12");
}

TEST_F(TravelTest, ASchoolAdmitsOnlyItsOwn) {
  hero().School = "武当";
  player.Tap("进入", "少林外门");
  EXPECT_THAT(player.Screen(), Shows("你还未加入此门派，不可进入！"));
  // Being turned away costs no time.
  EXPECT_EQ(Clock(), "1/8");

  hero().School = "少林";
  player.Tap("进入", "少林外门");
  EXPECT_EQ(player.Text("title"), "少林外门");
}

TEST_F(TravelTest, ANewDayBeginsAtEightNotAtMidnight) {
  int begun = 0;
  core().saveData.Saveday = 1;
  core().saveData.dayBegan.Connect([&] { ++begun; });
  core().saveData.SetTime(23);

  player.Tap("进入", "城");
  EXPECT_EQ(Clock(), "2/0");
  // Midnight has passed and the clock reaches 7, still before the new day begins. The return step
  // adds the eighth hour.
  player.Game().travel.AddTime(7);
  EXPECT_EQ(begun, 0);
  player.Tap("返回");
  EXPECT_EQ(begun, 1);
}

TEST_F(TravelTest, ArrivingSendsAPlacesMessageOnlyUnderItsCondition) {
  // The message needs a loaded block, or there would be nothing for `entered` to report.
  core().story.Load(
      flowchart::ReadScript("flowchart MainFlowChart\n== 天龙寺冲突\n旁白: 打起来了", "t"));
  std::vector<std::string> entered;
  core().story.entered.Connect([&](const flowchart::Block& block) { entered = block.names; });

  core().saveData.Saveday = 9;
  player.Tap("进入", "城");
  player.Tap("进入", "天龙寺");
  EXPECT_THAT(entered, IsEmpty());

  core().saveData.Saveday = 10;
  // The message is tied to arriving, so the hero has to leave and come back after the day changes
  // from 9 to 10.
  player.Tap("返回");
  player.Tap("进入", "天龙寺");
  EXPECT_THAT(entered, ElementsAre("天龙寺冲突"));
}

}  // namespace
}  // namespace vantrell
