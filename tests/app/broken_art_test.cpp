#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QTimer>

#include "app/game_window.h"
#include "platform/log.h"
#include "support/offscreen.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The title shows no picture, so the art is read once it is up; where it cannot be, the game ends
/// with why rather than throw through the window's events.
TEST(BrokenArtTest, AnArtIndexThatCannotBeReadEndsTheGameWithWhy) {
  StartOffscreenQt();
  LogCapture log;
  const TempFolder data;
  const TempFolder assets;
  std::filesystem::copy(InstalledAssets() / "art", assets.path / "art",
                        std::filesystem::copy_options::recursive);
  WriteFile(assets.path / "art/pictures.toml",
            ReadFile(assets.path / "art/pictures.toml") + "\nbroken = [\n");
  Platform platform({.dataFolder = data.path});
  Director director(platform);
  GameWindow window(director, assets.path);
  QTimer longest;
  QObject::connect(&longest, &QTimer::timeout, [] { QCoreApplication::exit(2); });
  longest.start(10000);

  window.Run();
  EXPECT_EQ(QGuiApplication::exec(), 1);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("pictures.toml:")));
}

}  // namespace
}  // namespace vantrell
