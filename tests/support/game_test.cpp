/*
 * Brings a player to the states that tests start from, and gives tests their shared steps. Most
 * steps are taps on captions, so they need the right panel on the screen; scripted scenes go
 * straight to the story instead.
 */
#include "support/game_test.h"

#include <cstdlib>

namespace vantrell {

Player::Mode TestMode() {
  return std::getenv("VANTRELL_WINDOW") ? Player::Mode::kWindow : Player::Mode::kDirect;
}

void StartNewGame(Player& player) {
  player.Tap("新的江湖");
  player.Tap("跳过剧情");
  if (player.CanTap("仍要开始")) player.Tap("仍要开始");  // another hero is in the automatic slot
  player.Wait(4);
}

TitleTest::TitleTest(Player::Mode mode) : player({.dataFolder = data.path, .seed = 1}, mode) {
  // A fixed hour, together with the fixed seed, makes runs repeatable.
  player.platform.clock.Set(MakeDateTime(2026, 3, 5, 12));
}

TitleTest::~TitleTest() { EXPECT_THAT(log.TakeErrors(), IsEmpty()); }

void TitleTest::SaveAndLoad() {
  player.Tap("更多");
  player.Tap("存档读档");
  player.Tap("快速存档");
  player.Tap("选择", "存档：快速存档");
  player.Tap("读取");
}

void TitleTest::PlayScript(const std::string& steps, const std::string& chart) {
  // The count gives each script a message of its own, such as "test 2" for the second, so that
  // broadcasting it does not start a script loaded earlier.
  const std::string message = fmt::format("test {}", ++scripts);
  core().story.Load(flowchart::ReadScript(
      fmt::format("flowchart {}\n== {}\n{}", chart, message, steps), "test.story"));
  core().story.BroadcastFlowMessage(message);
  player.Wait(0);
}

void TitleTest::Shot(const std::string& name) {
  // The usual size comes last, so that the test goes on in it.
  constexpr std::pair<int, int> kSizes[] = {{360, 640}, {405, 900}, {1280, 720}, {405, 810}};
  const char* folder = std::getenv("VANTRELL_SHOTS");
  if (!folder) return;
  for (const auto& [width, height] : kSizes) {
    player.Resize(width, height);
    player.Shot(Path(folder) / fmt::format("{}.{}x{}.png", name, width, height));
  }
}

}  // namespace vantrell
