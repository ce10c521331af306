#pragma once

#include "core/core.h"

namespace vantrell {

struct SettingsPanel : ui::Panel {
  using Panel::Panel;
  ui::Toggle SkillToggle{this, "simpleSkill", "快速施放"};
  ui::Toggle BattleToggle{this, "simpleBattle", "快速战斗"};
  ui::CloseButton close{this};
};

/// The two settings that speed battles up. They belong to the device, not to a save.
class QuickPlay {
 public:
  explicit QuickPlay(Core& core);

  void Open() { panel.Show(); }
  /// A tap on a skill casts it, without the pop-up.
  bool IsSimpleSkill() const { return panel.SkillToggle.IsOn(); }
  /// No toasts and no pauses around a turn.
  bool IsSimpleBattle() const { return panel.BattleToggle.IsOn(); }

 private:
  void ChangeSimpleSkill();
  void ChangeSimpleBattle();

  Preferences& preferences;
  SettingsPanel panel;
};

}  // namespace vantrell
