#include "support/monkey.h"

#include <algorithm>
#include <cstdlib>

#include "game/game_manager.h"
#include "platform/numbers.h"
#include "support/http_line.h"
#include "support/online_test.h"

namespace vantrell {
namespace {

int FromEnvironment(const char* name, int usual) {
  const char* wanted = std::getenv(name);
  return ParseInt(wanted ? wanted : "").value_or(usual);
}

/// VANTRELL_ACTIONS and VANTRELL_SEED make a run longer, or another; see docs/testing.md.
class MonkeyTest : public TitleTest {
 protected:
  static constexpr int kActionsPerLife = 4000;

  MonkeyTest() {
    draws = Draws(seed);
    // Under VANTRELL_SHOTS, a picture of each panel as the monkey first finds it.
    if (!std::getenv("VANTRELL_SHOTS")) return;
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    monkey.onFirstVisit = [this, test](std::string panel) {
      std::ranges::replace(panel, '/', '-');
      Shot(fmt::format("{}.{}", test, panel));
    };
  }

  ~MonkeyTest() override {
    if (!std::getenv("VANTRELL_ACTIONS")) return;
    for (const auto& [panel, count] : monkey.Panels()) fmt::print("{:>9} {}\n", count, panel);
  }

  /// Shares the actions out among new games, and calls `live` with the share of each.
  void ForEachLife(const std::function<void(int actions)>& live) {
    const int usual = TestMode() == Player::Mode::kWindow ? 30 : 400;
    for (int left = FromEnvironment("VANTRELL_ACTIONS", usual); left > 0; left -= kActionsPerLife) {
      // Or the monkey would load its way back into an earlier life.
      for (const std::string& slot : GetFileName(data.path, ".json")) remove(data.path / slot);
      if (player.director.Game()) core().scenes.Load(SceneId::StartGame);
      player.Wait(0);
      player.Back();
      live(std::min(left, kActionsPerLife));
    }
  }

  void StartLateGame() {
    StartNewGame(player);
    player.Skip();
    monkey.Age();
    player.Game().saves.SaveGame(kAutoSlot);
  }

  const int seed = FromEnvironment("VANTRELL_SEED", 1);
  Monkey monkey{player, log, static_cast<std::uint64_t>(seed)};
};

TEST_F(MonkeyTest, FromTheTitle) {
  ForEachLife([&](int actions) { monkey.Play(actions); });
}

TEST_F(MonkeyTest, InALateGame) {
  ForEachLife([&](int actions) {
    StartLateGame();
    monkey.Play(actions);
  });
}

TEST_F(MonkeyTest, OnlineWithAServerThatComesAndGoes) {
  TestServer server;
  player.GoOnline(server.Address());
  monkey.accounts = {"ann", "bob"};
  for (const std::string& name : monkey.accounts) HttpLine(server.Address()).Join(name);
  ForEachLife([&](int actions) {
    StartLateGame();
    const int spell = actions / 5;
    monkey.Play(actions - 2 * spell);
    server.Kill();
    monkey.Play(spell);
    server.Start();
    monkey.Play(spell);
  });
}

}  // namespace
}  // namespace vantrell
