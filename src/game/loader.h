#pragma once

#include <string>

#include "core/core.h"
#include "core/save_slots.h"
#include "game/new_game.h"
#include "world/travel.h"

namespace vantrell {

struct FailurePanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Label reason{this, "reason"};
  ui::Button back{this, "back", "返回标题"};
};

/// Starts the main scene: reads the catalogue and the story, then loads the slot that the
/// preferences name or opens the new-game panel.
class Loader {
 public:
  Loader(Core& core, Travel& travel, NewGame& newGame, SaveSlots& saves);

  void InitializeData(const Path& path) { routines.Start(Initialize(path, true)); }
  /// For developers: the same from the catalogue's plain twin.
  void InitializeTest(const Path& path) { routines.Start(Initialize(path, false)); }

 private:
  Routine Initialize(Path path, bool wrapped);
  void LoadGame();
  /// Shows the title and the player's reason; the log has the error's own words.
  void Fail(std::string title, std::string reason, const FileError& error);

  Core& core;
  Travel& travel;
  NewGame& newGame;
  SaveSlots& saves;
  ui::Panel PanelLoad;
  FailurePanel failure;
  Routines routines{core.frames};
};

}  // namespace vantrell
