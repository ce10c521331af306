#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/core.h"
#include "platform/log.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace vantrell {

/// Matches the text of `Player::Screen` and its kin.
inline auto Shows(std::string text) { return ::testing::HasSubstr(std::move(text)); }

template <class... Texts>
auto ShowsAll(Texts... texts) {
  return ::testing::AllOf(Shows(texts)...);
}

template <class... Texts>
auto ShowsAnyOf(Texts... texts) {
  return ::testing::AnyOf(Shows(texts)...);
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// In the real window when VANTRELL_WINDOW is set, as `./check` does in its second run.
Player::Mode TestMode();

/// Takes a player from the title to the home screen of a new game, without the opening story,
/// even when that replaces another hero in the automatic slot.
void StartNewGame(Player& player);

/// A player on the title, with an empty data folder. An error in the log fails the test, unless
/// the test takes it.
class TitleTest : public ::testing::Test {
 protected:
  /// Tests that play very long pass `Player::Mode::kDirect`.
  explicit TitleTest(Player::Mode mode = TestMode());
  ~TitleTest() override;

  // Both are good until the scene changes.
  Core& core() const { return player.GameCore(); }
  Character& hero() const { return core().hero; }

  /// Saves, and loads that slot again.
  void SaveAndLoad();
  /// Starts a scene with these steps, in `MainFlowChart` or `NextFlowChart`.
  void PlayScript(const std::string& steps, const std::string& chart = "NextFlowChart");
  /// Writes NAME.png into the folder that VANTRELL_SHOTS names, if it names one.
  void Shot(const std::string& name);

  LogCapture log;
  TempFolder data;
  Player player;
  Draws& draws = player.platform.draws;

 private:
  int scripts = 0;
};

/// A player at home in a new game, with no toast left on the screen.
class GameTest : public TitleTest {
 protected:
  using TitleTest::TitleTest;
  void SetUp() override { StartNewGame(player); }
};

}  // namespace vantrell
