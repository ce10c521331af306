#pragma once

#include <string>

#include "core/core.h"

namespace vantrell {

struct FishingPanel : ui::Panel {
  using Panel::Panel;
  ui::Gauge water{this, "water"};  // how strongly it stirs; lit while the line is in it
  ui::Picture landed{this, "landed"};
  ui::Log log{this, "log"};
  ui::Button cast{this, "cast", "下杆"};
  ui::Button reel{this, "reel", "收杆"};
  ui::CloseButton close{this};
};

/// What comes up on the hook.
struct Catch {
  std::string_view line;  // followed by the item's name, if there is one
  std::string_view item = {};
  int money = 0;
};

/// `fishrate` is the draw of the last look at the water.
Catch DrawCatch(float fishrate, Draws& draws);

/// Cast, watch the water, and reel in on a good bite.
class Angler {
 public:
  explicit Angler(Core& core);
  static void ListNeeds(Needs& needs);

  void OpenFish();
  void Tick(float seconds);

 private:
  static constexpr float kNoLookYet = 1;

  void FishReset();
  void StartFish();
  Routine StartFishing();
  void Fishing();
  void FinishFish();
  Routine FinishFishing();

  Core& core;
  FishingPanel PanelFishing;
  bool isfishing = false;    // the line is in the water
  bool isfinishing = false;  // it is being reeled in
  float fishtime = 0;        // seconds since the last look
  float fishrate = kNoLookYet;
  Routines routines{core.frames};
};

}  // namespace vantrell
