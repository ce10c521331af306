/*
 * Keeps two battle toggles in step with the device's preferences: the stored values are read when
 * the panel is built, and each change is written back at once.
 */
#include "battle/quick_play.h"

namespace vantrell {
namespace {

constexpr char kSimpleSkill[] = "simpleskill";
constexpr char kSimpleBattle[] = "simplebattle";

}  // namespace

QuickPlay::QuickPlay(Core& core)
    : preferences(core.platform.preferences), panel(core.screen, "battle/Settings") {
  panel.SkillToggle.SetOn(preferences.GetInt(kSimpleSkill) != 0);
  panel.BattleToggle.SetOn(preferences.GetInt(kSimpleBattle) != 0);
  // Attached after the stored values are set, so restoring them calls neither handler.
  panel.SkillToggle.OnChange([this] { ChangeSimpleSkill(); });
  panel.BattleToggle.OnChange([this] { ChangeSimpleBattle(); });
}

void QuickPlay::ChangeSimpleSkill() { preferences.SetInt(kSimpleSkill, IsSimpleSkill()); }

void QuickPlay::ChangeSimpleBattle() { preferences.SetInt(kSimpleBattle, IsSimpleBattle()); }

}  // namespace vantrell
