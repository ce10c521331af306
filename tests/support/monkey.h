#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/player.h"

namespace vantrell {

/// Plays without sense: taps, slides, types, presses back, saves, loads and waits, and upsets the
/// network. It is drawn to what it has tapped least, which in time takes it everywhere.
///
/// It throws a `PlayError` for a logged error, a screen without a way on and a slot that does not
/// load. It never quits.
class Monkey {
 public:
  Monkey(Player& player, LogCapture& log, std::uint64_t seed)
      : player(player), log(log), whim(seed) {}

  /// Makes that many actions.
  void Play(int actions);
  /// Makes the running game a late one: a strong and rich hero, some of everything, and missions
  /// at any of their steps.
  void Age();

  /// How many actions were made on each panel.
  const std::map<std::string, int>& Panels() const { return panels; }

  /// Those that it may sign in to, made by `HttpLine::Join`.
  std::vector<std::string> accounts;
  /// Called with a panel's name when it is on top for the first time, before anything is done
  /// there.
  std::function<void(const std::string& panel)> onFirstVisit;

 private:
  void Act();
  /// Straight into the widget tree. A window, if there is one, must then draw what came of it.
  void Do(const std::function<void(Hands&)>& input);
  void Touch(ui::Widget& control);
  ui::Widget& Choose(std::vector<ui::Widget*> controls);
  std::string TextFor(const ui::Widget& field);
  void Dawdle();
  // Two short cuts: to any place, and into any trade that the story can open.
  void Wander();
  void DropIn();
  void UpsetNetwork();
  void MindAccount();
  bool RunErrand();
  std::vector<ui::Widget*> AwaitControls();
  void CheckWayHome();
  void CheckSlots();

  Player& player;
  LogCapture& log;
  Draws whim;
  std::map<std::string, int> panels;
  std::map<std::string, int> touches;  // by what tells one control from another
  std::map<std::string, std::filesystem::file_time_type> checkedSlots;
  std::deque<std::string_view> errand;  // what it means to tap next
  int made = 0;
  int actionsFromHome = 0;
};

}  // namespace vantrell
