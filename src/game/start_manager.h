#pragma once

#include "core/scenes.h"
#include "core/slot_files.h"
#include "game/scene.h"

namespace vantrell {

struct TitlePanel : ui::Panel {
  using Panel::Panel;
  ui::Button start{this, "start", "新的江湖"};
  ui::Button load{this, "load", "读取存档"};
  ui::Button quit{this, "quit", "退出游戏"};
  ui::Label Tips{this, "tip"};
};

struct SlotListPanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<SlotCard> slots{this, "slots"};
  ui::CloseButton close{this};
};

/// The title scene. It hands the player's choice to the main scene through the preferences.
class StartManager : public Scene {
 public:
  StartManager(Platform& platform, Scenes& scenes);

  ui::Screen& Widgets() override { return screen; }
  void Frame(float seconds, bool back) override;

 private:
  void StartGame();
  void LoadShow();
  void LoadConfim(const std::string& slot) { RestartInSlot(platform, scenes, slot); }
  void QuitGame() { scenes.Quit(); }
  void SwitchTips();

  Platform& platform;
  Scenes& scenes;
  ui::Screen screen;
  TitlePanel title{screen, "game/Title", ui::Layer::kScene};
  SlotListPanel PanelSave{screen, "game/SlotList"};
  float times = 0;  // seconds since the tip changed
};

}  // namespace vantrell
