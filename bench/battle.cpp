// A battle of five, drawn frame by frame: at its start, and under a very long log.

#include <QCoreApplication>

#include "app/game_window.h"
#include "budget.h"
#include "game/game_manager.h"
#include "support/offscreen.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

constexpr int kFrames = 3'000;

/// A battle in a window, between fighters who are quick and last long.
class Brawl {
 public:
  explicit Brawl(int logLines) {
    player.Tap("新的江湖");
    player.Tap("跳过剧情");
    player.Wait(4);
    player.Skip();
    Core& core = player.GameCore();
    core.hero.Hplimit = 1e6;
    core.hero.SetHp(1e6);
    core.hero.Speed = 500;
    Npc& foe = *FindLast(core.saveData.Npc, "强盗王");
    foe.Hp = 1e6;
    foe.Speed = 500;
    Battle& battle = player.Game().battle;
    battle.Start({.enemys = std::vector(4, foe.Name)});
    for (int line = 0; line < logLines; ++line) {
      battle.display.UpdateMessage(
          "<color=cyan>强盗王</color>进行了<color=white>普通攻击</color>。");
    }
    window.View().resize(405, 810);
    window.View().show();
    for (int frame = 0; frame < 60; ++frame) Frame();
    frames.clear();
    actionFrames.clear();
  }

  void Frame() {
    const ui::Log& log = player.Game().battle.display.PanelBattle.BattleMessage;
    const int lines = log.Count();
    if (player.Game().battle.AwaitsHero()) {
      player.Tap("攻击");
      player.Tap("强盗王");
    }
    const double milliseconds = Milliseconds([&] {
      window.Frame(1.0f / 60);
      QCoreApplication::processEvents();
      window.View().grabWindow();
    });
    frames.push_back(milliseconds);
    if (log.Count() > lines) actionFrames.push_back(milliseconds);
  }

  std::vector<double> frames;
  std::vector<double> actionFrames;  // those that add to the log; most others have little to draw

 private:
  const TempFolder data;
  Player player{{.dataFolder = data.path, .seed = 1}, Player::Mode::kDirect};
  GameWindow window{player.director, player.platform.assetsFolder};
};

void MeasureBattle() {
  StartOffscreenQt();
  Brawl fresh(0);
  Brawl lengthy(2'000);

  // In turns, so that whatever else the machine does weighs on both alike.
  for (int frame = 0; frame < kFrames; ++frame) {
    fresh.Frame();
    lengthy.Frame();
  }
  Report({"a frame of five fighters, 99th percentile", "ms", Percentile(fresh.frames, 0.99),
          kFrameMilliseconds, 1});
  Report({"an action's frame after 2,000 log lines", "ms", Percentile(lengthy.actionFrames, 0.5),
          Percentile(fresh.actionFrames, 0.5), 1.5});
}

const Benchmark kBattle("battle", MeasureBattle);

}  // namespace
}  // namespace vantrell
