#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/director.h"
#include "platform/platform.h"
#include "support/hands.h"

namespace vantrell {

class Core;
class SimulatedNetwork;

/// Plays a copy of the game in simulated time, acting only on what is shown and can be reached.
/// A step that cannot be done throws a `PlayError` that holds the screen.
///
/// Every input is followed by one frame in which no time passes.
class Player {
 public:
  enum class Mode { kDirect, kWindow };

  Player(const LaunchOptions& options, Mode mode);
  ~Player();

  /// Taps the first button or option with that caption, else with that widget name, else with that
  /// text anywhere on it. `row` narrows the search to the row or group that shows that text.
  void Tap(std::string_view text, std::string_view row = {});
  bool CanTap(std::string_view text, std::string_view row = {}) const;
  /// Keeps a finger on a button for a while.
  void Hold(std::string_view text, float seconds);
  void Type(std::string_view field, const std::string& text);
  /// Moves a slider, or picks a choice's option by its index.
  void Set(std::string_view widget, int value);
  void Back();
  /// The window's close button.
  void CloseWindow();
  void Wait(double seconds);
  /// Lets frames pass until `done`, and fails when `longest` seconds were not enough.
  void WaitUntil(const std::function<bool()>& done, double longest = 60);
  /// Taps through story lines and the day's banner, up to a menu or the end, and returns what was
  /// said.
  std::string Skip();

  /// Until this is called, every request fails at once. With no `server`, the game starts its own
  /// backend when it first needs it.
  SimulatedNetwork& GoOnline(const std::string& server = {});
  /// Lets frames pass until every request is answered, and so is every one that an answer led to.
  void WaitForAnswers();

  /// The texts of the top panel and of any progress bar, notice and toasts, one to a line.
  std::string Screen() const;
  bool Sees(std::string_view text) const;
  /// The texts of the first shown widget of that name, looking from the top panel down.
  std::string Text(std::string_view widget) const;
  /// The name of the panel that takes input, such as "core/Home".
  std::string TopPanel() const;
  std::string Dump() const;

  // These do nothing without a window.
  void Shot(const Path& file) { hands->Shot(file); }
  void Resize(int width, int height);

  /// For setting a scene and for checking what no screen shows. Not on the title.
  GameManager& Game() const;
  Core& GameCore() const;

  Platform platform;
  Director director{platform};
  float frameSeconds = 1.0f / 60;
  int touches = 0;  // taps and slides so far

 private:
  struct Target {
    ui::Widget* widget = nullptr;
    int option = 0;  // of a choice
  };

  Target FindTarget(std::string_view text, std::string_view row) const;
  Target RequireTarget(std::string_view text, std::string_view row) const;
  ui::Widget& RequireNamed(std::string_view name) const;
  void Frame(float seconds);
  SimulatedNetwork* Online() const;
  void Step(const std::function<void()>& act);
  [[noreturn]] void Fail(std::string_view why) const;

  std::unique_ptr<Hands> hands;
};

}  // namespace vantrell
