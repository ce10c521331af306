// The story script reader, and the player of what it reads. A script that it accepts must be
// well formed and play to its end, or to a limit, whatever a player taps.

#include "flowchart/story.h"
#include "fuzz/fuzz.h"
#include "platform/log.h"
#include "ui/controls.h"

using namespace vantrell;
using namespace vantrell::flowchart;
using fuzz::Require;

namespace {

constexpr int kMostTaps = 200;

bool IsPosition(const Block& block, int position) {
  return position >= 0 && position < std::ssize(block.steps);
}

/// Every position leads into the block, and no run of skips goes round in a circle.
void CheckForm(const Script& script) {
  for (const Block& block : script) {
    Require(!block.names.empty() && !block.steps.empty(), "a block has a name and steps");
    Require(std::holds_alternative<End>(block.steps.back().action), "a block ends with End");
    for (const Step& step : block.steps) {
      const auto* skip = std::get_if<Skip>(&step.action);
      const auto* branch = std::get_if<Branch>(&step.action);
      const auto* menu = std::get_if<Menu>(&step.action);
      Require(!skip || IsPosition(block, skip->target), "a skip stays in its block");
      Require(!branch || IsPosition(block, branch->otherwise), "a branch stays in its block");
      if (!menu) continue;
      Require(IsPosition(block, menu->after) && !menu->options.empty(), "a menu has options");
      for (const Option& option : menu->options) {
        Require(IsPosition(block, option.target), "an option stays in its block");
      }
    }
    for (int position = 0; position < std::ssize(block.steps); ++position) {
      int skips = 0;
      for (int at = position; const auto* skip = std::get_if<Skip>(&block.steps[at].action);
           at = skip->target) {
        Require(++skips <= std::ssize(block.steps), "skips do not go round in a circle");
      }
    }
  }
}

/// Stands in for the game: a few commands, checks and waits that a script may name. A battle
/// holds the story, and the next tap ends it with the message "battle".
struct Stand {
  explicit Stand(Story& story) {
    Vocabulary& words = story.vocabulary;
    words.commands["Note"] = [] {};
    words.commands["Send"] = [&story] { story.BroadcastFlowMessage(story.Active().name); };
    words.commands["SetName"] = [&story] { story.NextFlowChart.Name = story.Active().name; };
    words.commands["Battle"] = [this, &story] {
      story.Hold();
      fighting = true;
    };
    words.checks["Even"] = [](const std::string& name, int number) {
      return (name.size() + static_cast<unsigned>(number)) % 2 == 0;
    };
    words.waits["Moment"] = [this] { return ++moments % 4 != 0; };
    story.portraitOf = [](const std::string& name) { return Portrait{name, "white"}; };
  }

  bool fighting = false;
  int moments = 0;
};

void CollectButtons(const ui::Screen& screen, const ui::Widget& widget,
                    std::vector<ui::Widget*>& buttons) {
  for (ui::Widget* child : widget.Children()) {
    if (child->Kind() == ui::Role::kButton && screen.CanReach(*child)) buttons.push_back(child);
    CollectButtons(screen, *child, buttons);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static LogCapture log;  // a script's faults are reported, and some are expected here
  Script script;
  try {
    script = ReadScript(fuzz::Text(data, size), "fuzz.story");
  } catch (const FileError&) {
    return 0;
  }
  CheckForm(script);

  std::vector<std::string> messages;
  for (const Block& block : script) {
    if (block.waitsForMessage)
      messages.insert(messages.end(), block.names.begin(), block.names.end());
  }
  ui::Screen screen;
  Story story(screen);
  Stand stand(story);
  try {
    story.Load(std::move(script));
  } catch (const FileError&) {
    return 0;
  }
  for (const std::string& message : messages) story.BroadcastFlowMessage(message);

  // Taps a button that can be reached: "next" while a line shows, and else some option.
  for (int tap = 0; tap < kMostTaps; ++tap) {
    story.Tick(0.25f);
    if (!story.HasExecutingBlocks(story.MainFlowChart) &&
        !story.HasExecutingBlocks(story.NextFlowChart)) {
      break;
    }
    if (std::exchange(stand.fighting, false)) {
      story.Release("battle");
      continue;
    }
    std::vector<ui::Widget*> buttons;
    CollectButtons(screen, screen, buttons);
    if (buttons.empty()) continue;
    screen.Tap(*buttons[static_cast<std::size_t>(tap) % buttons.size()]);
    screen.Sweep();
  }
  log.TakeErrors();
  log.TakeInfos();
  return 0;
}
