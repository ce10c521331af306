/*
 * Runs story blocks as a stack of scenes fed by a queue of messages. PlayAll plays the top scene
 * through PlayTop until it waits, and takes the next queued message once the stack is empty. Waits
 * end in Resume, which the dialogue calls back or Tick reaches by polling. The Perform overloads
 * work on the last scene, so the stack must not be empty when they run.
 */
#include "flowchart/story.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell::flowchart {
namespace {

// Beyond these, a script is going round in circles.
constexpr int kMostStepsWithoutWaiting = 10'000;
constexpr std::size_t kMostNestedScenes = 32;

}  // namespace

// byName and the scenes point into `blocks`, a deque because growing it at the end moves no
// element. Blocks may share a message name, but a label must be unique.
void Story::Load(Script script) {
  for (Block& read : script) {
    const Block& block = blocks.emplace_back(std::move(read));
    for (const std::string& name : block.names) {
      const auto other = byName.find(name);
      if (other != byName.end() && !(block.waitsForMessage && other->second->waitsForMessage)) {
        throw FileError(fmt::format("{}:{}: the name {} is already used at {}:{}", block.file,
                                    block.line, name, other->second->file, other->second->line));
      }
      byName.emplace(name, &block);
    }
  }
}

// When two blocks wait for one message that a command sends, the second starts at once only if the
// first ended without waiting; otherwise the first is on top, not calling, and the second is
// queued.
void Story::BroadcastFlowMessage(const std::string& message, const std::function<void()>& prepare) {
  const bool idle = scenes.empty();
  for (auto [entry, end] = byName.equal_range(message); entry != end; ++entry) {
    if (!entry->second->waitsForMessage) continue;
    if (idle || scenes.back().state != Scene::State::kCalling) {
      undelivered.push_back({entry->second, prepare});
    } else if (scenes.size() < kMostNestedScenes) {
      Start({entry->second, prepare});
    } else {
      Report("blocks keep starting each other");
    }
  }
  if (idle) PlayAll();
}

void Story::Release(const std::string& first) {
  held = false;
  // Taken out first, so that the blocks of `first` and whatever they queue stay ahead.
  const std::deque<Delivery> waiting = std::exchange(undelivered, {});
  BroadcastFlowMessage(first);
  undelivered.insert(undelivered.end(), waiting.begin(), waiting.end());
  PlayAll();
}

bool Story::HasExecutingBlocks(const Flowchart& flowchart) const {
  return std::ranges::any_of(
      scenes, [&](const Scene& scene) { return scene.block->chart == flowchart.chart; });
}

void Story::Tick(float seconds) {
  dialogue.Tick(seconds);
  if (scenes.empty() || !scenes.back().stillWaiting) return;
  // A pause of 1 under ticks of 0.4 goes 0.6, 0.2, -0.2 and ends on the third.
  scenes.back().pause -= seconds;
  if (!scenes.back().stillWaiting()) Resume();
}

void Story::Start(const Delivery& delivery) {
  if (delivery.prepare) delivery.prepare();
  scenes.push_back({delivery.block});
  entered.Emit(*delivery.block);
  PlayTop();
}

void Story::Resume() {
  scenes.back().state = Scene::State::kRunning;
  scenes.back().stillWaiting = nullptr;
  PlayAll();
}

void Story::PlayAll() {
  // A caller is set back to running while its child still waits above it, so it continues here
  // once the child is gone.
  while (scenes.empty() || scenes.back().state == Scene::State::kRunning) {
    if (!scenes.empty()) {
      PlayTop();
      continue;
    }
    dialogue.Close();
    if (held || undelivered.empty()) return;
    const Delivery delivery = std::move(undelivered.front());
    undelivered.pop_front();
    Start(delivery);
  }
}

// Runs the last scene until it waits or ends.
void Story::PlayTop() {
  const std::size_t depth = scenes.size();
  // The size is tested first, as the last step may have emptied the stack. The count survives
  // jumps, so blocks jumping in a circle reach the limit too.
  for (int steps = 0; scenes.size() == depth && scenes.back().state == Scene::State::kRunning;) {
    if (++steps > kMostStepsWithoutWaiting) {
      Report("this scene never waits and never ends");
      return Perform(End{});
    }
    Scene& scene = scenes.back();
    // The position advances before the step runs, so a branch or skip can overwrite it and Next()
    // sees the following step.
    std::visit([this](const auto& action) { Perform(action); },
               scene.block->steps[scene.position++].action);
  }
}

void Story::Perform(const Say& say) {
  std::string speaker = say.speaker == kGenericSpeaker ? GongJu.name : say.speaker;
  Portrait portrait;
  if (say.speaker == kNarrator) {
    speaker.clear();
  } else if (portraitOf) {
    portrait = portraitOf(speaker);
  }
  // Only now, because the portrait is looked up under kHeroSpeaker.
  if (say.speaker == kHeroSpeaker) speaker = m_player.name;

  scenes.back().state = Scene::State::kWaiting;
  const bool beforeMenu = std::holds_alternative<Menu>(scenes.back().Next().action);
  dialogue.Say(speaker, portrait, Expand(say.text), beforeMenu, [this] { Resume(); });
}

void Story::Perform(const Menu& menu) {
  std::vector<std::string> texts;
  std::vector<int> targets;
  for (const Option& option : menu.options) {
    if (!Holds(option.condition)) continue;
    texts.push_back(Expand(option.text));
    targets.push_back(option.target);
  }
  if (texts.empty()) return Perform(Skip{menu.after});

  scenes.back().state = Scene::State::kWaiting;
  // `chosen` counts the shown options from 0: with the second of three hidden, 1 means the third,
  // whose target is targets[1].
  dialogue.Ask(texts, [this, targets](int chosen) {
    scenes.back().position = targets[chosen];
    Resume();
  });
}

void Story::Perform(const Branch& branch) {
  if (!Holds(branch.condition)) scenes.back().position = branch.otherwise;
}

void Story::Perform(const Skip& skip) { scenes.back().position = skip.target; }

void Story::Perform(const Jump& jump) {
  // find could give any of several blocks with this name; lower_bound gives the first loaded.
  const auto target = byName.lower_bound(jump.block);
  if (target == byName.end() || target->first != jump.block) {
    Report("there is no block " + jump.block);
    return Perform(End{});
  }
  scenes.back() = {target->second};
  entered.Emit(*target->second);
}

void Story::Perform(const Command& command) {
  const auto operation = vocabulary.commands.find(command.call.operation);
  if (operation == vocabulary.commands.end()) {
    return Report("there is no command " + command.call.operation);
  }
  // An index, because a block started by the operation grows the vector and may move its elements.
  const std::size_t caller = scenes.size() - 1;
  Flowchart& flowchart = scenes.back().block->chart == Chart::kMain ? MainFlowChart : NextFlowChart;
  flowchart.number = command.call.number;
  flowchart.name = command.call.name;

  scenes[caller].state = Scene::State::kCalling;
  operation->second();
  scenes[caller].state = Scene::State::kRunning;

  // With nothing left to do, the caller must not count as executing under the block it started.
  if (std::holds_alternative<End>(scenes[caller].Next().action)) {
    scenes.erase(scenes.begin() + static_cast<std::ptrdiff_t>(caller));
  }
}

void Story::Perform(const Pause& pause) {
  Scene& scene = scenes.back();
  scene.state = Scene::State::kWaiting;
  scene.pause = pause.seconds;
  // Tested only in Tick, so even a pause of 0 lasts until the next one.
  scene.stillWaiting = [this] { return scenes.back().pause > 0; };
  dialogue.Hold();
}

void Story::Perform(const Await& await) {
  const auto wait = vocabulary.waits.find(await.what);
  if (wait == vocabulary.waits.end()) return Report("there is no wait for " + await.what);
  if (!wait->second()) return;
  scenes.back().state = Scene::State::kWaiting;
  scenes.back().stillWaiting = wait->second;
  dialogue.Close();
}

void Story::Perform(const End&) { scenes.pop_back(); }

// An empty condition holds, and an unknown check fails it even when negated.
bool Story::Holds(const Condition& condition) const {
  return std::ranges::all_of(condition, [this](const Test& test) {
    const auto& [operation, name, number] = test.call;
    if (operation == "Name") return (NextFlowChart.Name == name) != test.negated;
    const auto check = vocabulary.checks.find(operation);
    if (check == vocabulary.checks.end()) {
      Report("there is no check " + operation);
      return false;
    }
    return check->second(name, ParseInt(number).value_or(0)) != test.negated;
  });
}

std::string Story::Expand(const std::string& text) const {
  return ReplaceAll(ReplaceAll(text, "{我}", ui::Literal(m_player.name)), "{Name}",
                    NextFlowChart.Name);
}

void Story::Report(const std::string& fault) const {
  const Scene& scene = scenes.back();
  // The position is already past the step; it is 0 right after a jump, where the step limit can
  // strike.
  const Step& step = scene.block->steps[std::max(scene.position - 1, 0)];
  LogError("{}:{}: {}", scene.block->file, step.line, fault);
}

}  // namespace vantrell::flowchart
