// Resident memory in the real window: over an hour of play, and over many changes of scene.

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "budget.h"
#include "game/game_manager.h"
#include "support/fighting.h"
#include "support/monkey.h"
#include "support/talking.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

using namespace std::chrono_literals;

constexpr double kFlat = 1.05;

double ResidentMegabytes() {
  malloc_trim(0);
  double mapped = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * static_cast<double>(getpagesize()) / (1 << 20);
}

/// A late game in the window.
class Sitting {
 public:
  Sitting() {
    player.platform.clock.Set(MakeDateTime(2026, 3, 5, 12));
    player.Tap("新的江湖");
    player.Tap("跳过剧情");
    player.Wait(4);
    player.Skip();
    LogCapture log;
    Monkey(player, log, 1).Age();
  }

  /// Goes round the usual pursuits until that much time has passed in the game.
  void Play(std::chrono::minutes length) {
    const Clock& clock = player.platform.clock;
    for (const DateTime end = clock.Now() + length; clock.Now() < end;) {
      for (const char* list : {"人物", "物品", "装备", "秘籍", "武功", "任务"}) LookAt(list);
      Walk();
      Fight();
    }
  }

  void Reload(int times) {
    for (; times > 0; --times) {
      LookAt("物品");
      for (const char* caption : {"更多", "存档读档", "快速存档", "选择", "读取"})
        player.Tap(caption);
      player.Wait(0.5);
    }
  }

 private:
  void LookAt(const char* list) {
    player.Tap(list);
    player.Wait(3);
    player.Tap("close");
  }

  /// Eight hours, so that days begin and are saved.
  void Walk() {
    player.Game().travel.MapConfim("襄阳城");
    for (int i = 0; i < 4; ++i) {
      for (const char* way : {"进入", "返回"}) {
        player.Tap(way);
        player.Wait(2);
        GoHome();
      }
    }
  }

  void Fight() {
    Approach(player, "强盗王");
    player.Game().interaction.fightWanted.Emit();
    FightToTheEnd(player);
    player.Wait(3);
    GoHome();
  }

  void GoHome() {
    for (player.Skip(); player.TopPanel() != "core/Home"; player.Skip()) player.Tap("close");
  }

  const TempFolder data;
  Player player{{.dataFolder = data.path, .seed = 1}, Player::Mode::kWindow};
};

// Each floor is taken once the panels are loaded and the logs and caches have filled.
void MeasureMemory() {
  Sitting sitting;
  sitting.Play(20min);
  const double beforeHour = ResidentMegabytes();
  sitting.Play(60min);
  Report({"memory after an hour's play, against before", "MB", ResidentMegabytes(), beforeHour,
          kFlat});

  sitting.Reload(10);
  const double beforeScenes = ResidentMegabytes();
  sitting.Reload(100);
  Report(
      {"memory after 100 scenes, against before", "MB", ResidentMegabytes(), beforeScenes, kFlat});
}

const Benchmark kMemory("memory", MeasureMemory);

}  // namespace
}  // namespace vantrell
