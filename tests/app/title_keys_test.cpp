/*
 * Opens the title in a window once per confirming key, with a fresh data folder each time, and
 * drives it by keyboard alone: Tab must bring focus to a button, the key must tap it, and the next
 * frame must turn that tap into a game.
 */
#include <QtTest/qtest_gui.h>
#include <gmock/gmock.h>

#include <QQuickItem>

#include "app/game_window.h"
#include "support/offscreen.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

/// The title's buttons, which are drawn apart from the others, answer to the keyboard as they do.
TEST(TitleKeysTest, TabReachesTheFirstButtonAndReturnOrSpaceTapsIt) {
  StartOffscreenQt();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    const TempFolder data;
    Platform platform({.dataFolder = data.path});
    Director director(platform);
    GameWindow window(director, platform.assetsFolder);
    QQuickView& view = window.View();
    view.resize(405, 810);
    view.show();
    view.requestActivate();
    // Focus belongs to the active window, so without this wait Tab could find no item to move to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_NE(view.activeFocusItem(), nullptr);
    EXPECT_EQ(view.activeFocusItem()->property("visualFocus"), true) << "it shows that it has it";
    EXPECT_EQ(director.Game(), nullptr);
    QTest::keyClick(&view, key);
    window.Frame(0);
    EXPECT_NE(director.Game(), nullptr) << "新的江湖 was not tapped by key " << key;
  }
}

}  // namespace
}  // namespace vantrell
