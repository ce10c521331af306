/*
 * Plays short scripts of flow commands in the running game and checks the save, the screen and the
 * hero's money afterwards. Several commands are repeated close to their limit, so that one test
 * shows both the effect and the refusal. The fixture is used as it is, so the tests set the values
 * their arithmetic needs themselves.
 */
#include "support/game_test.h"

namespace vantrell {
namespace {

using FlowCommandsTest = GameTest;

TEST_F(FlowCommandsTest, ABadMissionCommandChangesNothingAndADailyOneStartsOver) {
  PlayScript(
      "> FlowAccept 整理佛经\n> FlowUpdate 整理佛经 1\n"
      "> FlowUpdate 整理佛经 99\n> FlowUpdate 整理佛经\n> FlowAccept 没有");
  // The errors come from step 99, the missing step number and the unknown mission. The mission
  // stays at step 1, where the valid update put it.
  EXPECT_EQ(log.TakeErrors().size(), 3);
  EXPECT_TRUE(core().lookups.IsMissStepOnly("整理佛经", 1));
  PlayScript("> FlowComplete 整理佛经");
  // A daily mission returns to not accepted instead of completed, and its step is cleared.
  EXPECT_EQ(FindLast(core().saveData.Mission, "整理佛经")->State, Mission::kNotAccepted);
  EXPECT_EQ(FindLast(core().saveData.Mission, "整理佛经")->Step, 0);
  EXPECT_EQ(player.TopPanel(), "inventory/Reward");
}

TEST_F(FlowCommandsTest, AKnownSkillIsNotPaidForAgain) {
  hero().SetMoney(10'000);
  PlayScript("> FlowLearn 劈空掌\n> FlowLearn 劈空掌", "MainFlowChart");
  EXPECT_THAT(player.Screen(), Shows("已学会此武功！"));
  EXPECT_EQ(hero().Money(), 5000);
}

TEST_F(FlowCommandsTest, TheBookshelfDrawsAgainForATitleAlreadyTaken) {
  hero().Good = 0;
  core().saveData.StealBooks = {"易筋经"};
  // 0.775 lands on the title already in `StealBooks`, which forces the second draw; 0.93 then
  // yields `西厢记`.
  draws.Queue({0.775f, 0.93f});
  PlayScript("> FlowSteal");
  player.Skip();
  EXPECT_EQ(core().lookups.ItemNum("西厢记"), 1);
  EXPECT_EQ(hero().Good, -2);
}

TEST_F(FlowCommandsTest, TheTwoChecksTakeAllOrNothing) {
  // A reference, so it shows the latest answer after each script.
  const std::string& word = core().story.NextFlowChart.Name;
  hero().SetMoney(30);
  PlayScript("> FlowItem 骨头 2\n> FlowItemCheck 骨头 3");
  EXPECT_EQ(word, "检查不行");
  // Passing with exactly 2 also proves that the refused check for 3 took nothing.
  PlayScript("> FlowItemCheck 骨头 2");
  EXPECT_EQ(word, "检查可以");
  EXPECT_EQ(core().lookups.ItemNum("骨头"), 0);
  PlayScript("> FlowMoneyCheck 31");
  EXPECT_EQ(word, "检查不行");
  PlayScript("> FlowMoneyCheck 30");
  EXPECT_EQ(word, "检查可以");
  EXPECT_EQ(hero().Money(), 0);
}

TEST_F(FlowCommandsTest, TheInnRestoresThreeTenthsForItsPrice) {
  hero().Hplimit = hero().Mplimit = 1000;
  hero().SetHp(900);
  hero().SetMp(100);
  hero().SetMoney(1999);
  core().saveData.SetTime(9);
  // The first rest takes health from 900 to the limit of 1000, not 1200, and `Mp` from 100 to 400.
  // It costs 1000 and twelve hours. The 999 left are one too few for the second rest, so the clock
  // stays at 21.
  PlayScript("> RestCheck\n> RestCheck");
  EXPECT_THAT(player.Screen(), ShowsAll("你休息好了", "金钱不足，无法休息！"));
  EXPECT_EQ(hero().Hp(), 1000);
  EXPECT_NEAR(hero().Mp(), 400, 0.001);
  EXPECT_EQ(hero().Money(), 999);
  EXPECT_EQ(core().saveData.Time(), 21);
}

TEST_F(FlowCommandsTest, IncenseWashesAwayOnlyEvilButIsAlwaysPaidFor) {
  hero().Good = -1;
  hero().SetMoney(14'999);
  // Two payments of 5000 lead from 14,999 to 4,999, although the second finds `Good` already at 0.
  // The third cannot be paid.
  PlayScript("> ShaoXiangCheck\n> ShaoXiangCheck\n> ShaoXiangCheck");
  EXPECT_THAT(player.Screen(), ShowsAll("但钱还是要招收的", "金钱不足，无法洗去你的罪孽呢~"));
  EXPECT_EQ(hero().Good, 0);
  EXPECT_EQ(hero().Money(), 4999);
}

TEST_F(FlowCommandsTest, TheTenthSortingMovesTheMissionOnAndTheCountStartsOver) {
  const auto sort = [&](int times) {
    for (int i = 0; i < times; ++i) PlayScript("> FlowEnd 整理佛经");
    player.Wait(5.1);
    return FindLast(core().saveData.Mission, "整理佛经")->Step;
  };
  player.frameSeconds = 0.25f;
  EXPECT_EQ(sort(9), 0);
  EXPECT_THAT(player.Screen(), Shows("还需要继续整理……"));
  EXPECT_EQ(sort(1), 1);
  PlayScript("> FlowUpdate 整理佛经 0");
  // If the tenth sorting had not cleared the count, this one could move the mission on again.
  EXPECT_EQ(sort(1), 0);
}

TEST_F(FlowCommandsTest, ASceneCanBeReadWhileTheMaskHidesTheWorld) {
  PlayScript("旁白: 灯灭了。\n> FlowMask\n旁白: 一片漆黑。\n旁白: 只听得见海浪。");
  player.Tap("next");
  player.Tap("next");
  player.Tap("next");
  Shot("mask");
  EXPECT_EQ(player.Text("line"), "一片漆黑。");
  EXPECT_THAT(player.Skip(), Shows("只听得见海浪。"));
  EXPECT_EQ(player.TopPanel(), "world/Mask");
  // The same command that put up the mask takes it down again.
  PlayScript("> FlowMask");
  EXPECT_EQ(player.TopPanel(), "core/Home");
}

}  // namespace
}  // namespace vantrell
