/*
 * Opens the about panel with no players' group set and again after one is set, and reads the
 * screen each time.
 */
#include "support/game_test.h"

namespace vantrell {
namespace {

using AboutTest = GameTest;

TEST_F(AboutTest, NamesThePlayersGroupOnlyWhenThereIsOne) {
  player.Tap("更多");
  player.Tap("关于");
  EXPECT_THAT(player.Screen(), AllOf(Shows("当前版本：0.392"), Not(Shows("交流群"))));
  player.Tap("关闭");

  player.platform.settings.playersGroup = "12345";
  player.Tap("关于");
  EXPECT_THAT(player.Screen(), Shows("玩家交流群：12345"));
  Shot("about");
}

}  // namespace
}  // namespace vantrell
