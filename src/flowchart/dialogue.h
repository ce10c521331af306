#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/behaviours.h"
#include "ui/rows.h"
#include "ui/screen.h"

namespace vantrell::flowchart {

struct StoryPanel : ui::Panel {
  using Panel::Panel;
  ui::Widget box{this, "box"};
  ui::Picture portrait{&box, "portrait"};
  ui::Label speaker{&box, "speaker"};
  ui::Typewriter line{&box, "line"};
  ui::Button next{this, "next", "继续"};
  ui::Buttons choices{this, "choices"};
};

struct Portrait {
  std::string picture;  // empty for none
  std::string rarity;
};

/// Shows a scene's lines and menus, and reports what the player does about them.
class Dialogue {
 public:
  explicit Dialogue(ui::Screen& screen);

  /// `done` runs when the player goes on, or, before a menu, as soon as the line is whole.
  void Say(const std::string& speaker, const Portrait& portrait, std::string line, bool beforeMenu,
           std::function<void()> done);
  /// Offers the options under the last line.
  void Ask(const std::vector<std::string>& options, const std::function<void(int)>& chosen);
  /// Shows nothing, but keeps the player from acting.
  void Hold();
  void Close();
  void Tick(float seconds);

 private:
  void Advance();
  void GoOn();
  void StopReading();

  StoryPanel panel;
  ui::OnImage press;
  std::function<void()> done;
  bool beforeMenu = false;
  float hurried = 0;  // seconds that this line has been held through
};

}  // namespace vantrell::flowchart
