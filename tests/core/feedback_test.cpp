/*
 * Drives the feedback calls of the game core and checks what the player then sees: toasts, the
 * blocking notice, the log and the progress bar. A test makes its calls, lets game time pass with
 * Wait and reads the text or tries a tap. Waits within a test add up, so the expected text depends
 * on the running total.
 */
#include "support/game_test.h"

namespace vantrell {
namespace {

using FeedbackTest = GameTest;

TEST_F(FeedbackTest, AToastLivesByItsLengthWithItsTags) {
  for (const char* text : {"四个字啊", "正好五个字", "这是六个字啊", "<color=red>短</color>"}) {
    core().feedback.InfoShow(text);
  }
  // All four are of one age here. The four-character toast is gone by 0.7 seconds, the
  // six-character one by 0.9, and the other two by 1.0. The tagged one shows a single character
  // but lasts like a long text.
  player.Wait(0.7);
  EXPECT_EQ(player.Text("toasts"), "正好五个字\n这是六个字啊\n短\n");
  player.Wait(0.2);
  EXPECT_EQ(player.Text("toasts"), "正好五个字\n短\n");
  player.Wait(0.1);
  EXPECT_EQ(player.Text("toasts"), "");
}

TEST_F(FeedbackTest, ABurstOfToastsStaysWholeOverAPanelThatStillTakesTaps) {
  player.Tap("更多");
  for (const char* text :
       {"获得<color=purple>九阳神功残卷</color>*1", "金钱+32954", "已拥有此秘籍！",
        "学会武功：<color=orange>乾坤大挪移</color>", "今日已签到！"}) {
    core().feedback.InfoShow(text);
  }
  player.Wait(0.1);
  Shot("toasts");
  const std::string burst =
      "获得九阳神功残卷*1\n金钱+32954\n已拥有此秘籍！\n学会武功：乾坤大挪移\n今日已签到！\n";
  EXPECT_EQ(player.Text("toasts"), burst);

  player.Tap("拍卖行");  // under the toasts
  EXPECT_EQ(player.Text("toasts"), burst + "你还未登录，请在游戏设置里登录！\n");
  // None gives way to a newer one: each goes when its own time is up.
  player.Wait(0.7);
  // The burst is now 0.8 seconds old and the login toast 0.7. The two tagged toasts have outlived
  // untagged ones that were shown after them.
  EXPECT_EQ(player.Text("toasts"),
            "获得九阳神功残卷*1\n学会武功：乾坤大挪移\n你还未登录，请在游戏设置里登录！\n");
}

TEST_F(FeedbackTest, ANoticeBlocksUntilItsOpenerClosesIt) {
  core().feedback.OpenCheck("获取数据中……");
  player.Wait(0.5);
  Shot("notice");
  EXPECT_THAT(player.Screen(), Shows("获取数据中……"));
  EXPECT_FALSE(player.CanTap("更多"));
  core().feedback.CloseCheck();
  player.Wait(0);
  EXPECT_TRUE(player.CanTap("更多"));
}

TEST_F(FeedbackTest, TheLogKeepsItsNewestTwentyLines) {
  for (int i = 1; i <= 21; ++i) core().feedback.MessageShow(fmt::format("第{}行", i));
  player.Wait(0);
  // Twenty-one lines went in, so the first one must have dropped out.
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
  // The second call came at 0.5 seconds and left the caption alone. The bar still blocks at 1.4
  // seconds, past the first call's 1, and is gone by 1.6.
  EXPECT_THAT(player.Text("caption"), Shows("打造中·"));
  EXPECT_FALSE(player.CanTap("更多"));
  player.Wait(0.2);
  EXPECT_TRUE(player.CanTap("更多"));
}

}  // namespace
}  // namespace vantrell
