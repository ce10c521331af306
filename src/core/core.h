#pragma once

#include "core/feedback.h"
#include "core/grants.h"
#include "core/home.h"
#include "core/lookups.h"
#include "core/needs.h"
#include "core/roots.h"
#include "core/scenes.h"
#include "flowchart/story.h"
#include "platform/platform.h"
#include "platform/routine.h"
#include "ui/screen.h"

namespace vantrell {

/// What every feature of the main scene stands on: the records, the screen, the frame clock, and
/// the shared ways of asking, giving and telling.
class Core {
 public:
  Core(Platform& platform, Scenes& scenes);
  Core(const Core&) = delete;

  /// Makes `game` the running game, and shows its clock, money and hero's name.
  void Adopt(SaveData game);

  Platform& platform;
  Draws& draws = platform.draws;
  Scenes& scenes;
  FrameClock frames;
  ui::Screen screen;

  GameData gameData;
  SaveData saveData;
  Character& hero = saveData.Character;

  HomePanel home{screen};
  Feedback feedback{screen, home.log};
  Lookups lookups{gameData, saveData};
  Grants grants{gameData, saveData, feedback};
  flowchart::Story story{screen};

 private:
  void ShowClock();
  void ShowMoney();
};

}  // namespace vantrell
