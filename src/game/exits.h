#pragma once

#include "core/core.h"

namespace vantrell {

struct QuitPanel : ui::Panel {
  using Panel::Panel;
  ui::Button quit{this, "quit", "退出游戏"};
  ui::CloseButton close{this, "取消"};
};

/// The ways out of the main scene. None of them saves.
class Exits {
 public:
  explicit Exits(Core& core);

  void ToggleQuitDialog() { PanelQuit.SetShown(!PanelQuit.IsShown()); }
  /// The window's close button asks as the back key does, and never closes the dialog.
  void AskToQuit() { PanelQuit.Show(); }
  void QuitGame() { core.scenes.Quit(); }
  /// Quits once the player has had time to read why.
  void QuitSoon() { routines.Start(WaitQuit()); }
  void BackStart() { core.scenes.Load(SceneId::StartGame); }

 private:
  Routine WaitQuit();

  Core& core;
  QuitPanel PanelQuit;
  Routines routines{core.frames};
};

}  // namespace vantrell
