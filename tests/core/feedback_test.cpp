#include "support/game_test.h"

namespace vantrell {
namespace {

using FeedbackTest = GameTest;

TEST_F(FeedbackTest, AToastLivesByItsLengthWithItsTags) {
  for (const char* text : {"四个字啊", "正好五个字", "这是六个字啊", "<color=red>短</color>"}) {
    core().feedback.InfoShow(text);
  }
  player.Wait(0.7);
  EXPECT_EQ(player.Text("toasts"), "正好五个字\n这是六个字啊\n短\n");
  player.Wait(0.2);
  EXPECT_EQ(player.Text("toasts"), "正好五个字\n短\n");
  player.Wait(0.1);
  EXPECT_EQ(player.Text("toasts"), "");
}

TEST_F(FeedbackTest, TheLogKeepsItsNewestTwentyLines) {
  for (int i = 1; i <= 21; ++i) core().feedback.MessageShow(fmt::format("第{}行", i));
  player.Wait(0);
  EXPECT_THAT(player.Text("log"), ::testing::StartsWith("第2行\n"));

  // The window must go on drawing a log that is already full.
  core().feedback.MessageShow("又一行");
  core().feedback.MessageShow("再一行");
  player.Wait(0.1);
  EXPECT_THAT(player.Text("log"), ShowsAll("又一行", "再一行"));
}

TEST_F(FeedbackTest, AProgressBarBlocksAndKeepsItsFirstCaption) {
  core().feedback.OnProcess("打造中", 1);
  player.Wait(0.5);
  core().feedback.OnProcess("别的", 1);
  player.Wait(0.9);
  Shot("progress");
  EXPECT_THAT(player.Text("caption"), Shows("打造中·"));
  EXPECT_FALSE(player.CanTap("更多"));
  player.Wait(0.2);
  EXPECT_TRUE(player.CanTap("更多"));
}

}  // namespace
}  // namespace vantrell
