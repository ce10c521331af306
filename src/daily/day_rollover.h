#pragma once

#include "core/core.h"
#include "core/save_slots.h"
#include "daily/bounties.h"
#include "ui/behaviours.h"
#include "world/missions.h"

namespace vantrell {

struct DayBannerPanel : ui::Panel {
  using Panel::Panel;
  ui::Label banner{this, "banner"};
  ui::CloseButton close{this, ""};  // the whole screen
};

/// Settles a new day: everything that is renewed or paid daily, and the automatic save.
class DayRollover {
 public:
  DayRollover(Core& core, SaveSlots& saves, Missions& missions, Bounties& bounties);
  static void ListNeeds(Needs& needs);

  void NewDay();
  void Tick(float seconds) { disappear.Tick(seconds); }

 private:
  static constexpr float kBannerSeconds = 2.4f;

  Routine NewDayMission();

  Core& core;
  SaveSlots& saves;
  Missions& missions;
  Bounties& bounties;
  DayBannerPanel PanelEvery;
  ui::AutoDisappear disappear{PanelEvery, kBannerSeconds};
  Routines routines{core.frames};
};

}  // namespace vantrell
