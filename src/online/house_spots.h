/*
 * Declares an advertising source that needs no outside provider: one panel, one placement ready at
 * a time, and routines on the frame clock for loading and playing.
 */
#pragma once

#include <map>

#include "core/core.h"
#include "online/advertising.h"

namespace vantrell {

struct SpotPanel : ui::Panel {
  using Panel::Panel;
  ui::Button sign{this, "sign"};
  ui::Label title{this, "title"};
  ui::Label slogan{this, "slogan"};
  ui::Gauge progress{this, "progress"};
  ui::Label countdown{this, "countdown"};
  ui::Button close{this, "close", "关闭"};
};

/// Advertising of the game's own: short spots for the shops of its world, in turn.
class HouseSpots : public Advertising {
 public:
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kSpotSeconds = 9;

  explicit HouseSpots(Core& core);

  // A second listener for the same notice replaces the first.
  void Listen(Notice notice, Listener listener) override {
    listeners[notice] = std::move(listener);
  }
  void Initialize(const std::string& appId, const std::string& appKey) override;
  // An empty optional equals no string, so this is false before a load, even for an empty name.
  bool IsReady(const std::string& placement) const override { return loaded == placement; }
  void Load(const std::string& placement) override { loading.Start(Fetch(placement)); }
  void Play(const std::string& placement) override;

 private:
  // Taken by value, as the routine outlives the call that started it.
  Routine Fetch(std::string placement);
  Routine Run();
  void Close();
  void Tell(Notice notice, const Report& report) const;

  FrameClock& frames;
  SpotPanel panel;
  std::map<Notice, Listener> listeners;
  bool initialized = false;
  std::optional<std::string> loaded;  // the placement that has a spot waiting
  Report showing;
  std::size_t turn = 0;
  // Must stay declared after `frames`, which this initializer reads.
  Routines loading{frames};
  Routines playing{frames};
};

}  // namespace vantrell
