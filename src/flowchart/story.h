#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "flowchart/dialogue.h"
#include "flowchart/script.h"
#include "platform/signal.h"

namespace vantrell::flowchart {

/// The variables of one of the two flowcharts.
struct Flowchart {
  const Chart chart;
  std::string number;  // position 0: the number of the command that ran last
  std::string name;    // position 1: its name
  std::string Name;    // written by the game: a check word, or the generic speaker's line
};

struct Speaker {
  std::string name;
};

/// What a script may ask of the game, by name. The game fills it in.
struct Vocabulary {
  /// A command finds its arguments in its flowchart's variables.
  std::map<std::string, std::function<void()>> commands;
  /// A check changes nothing. An argument that the script leaves out is empty or 0.
  std::map<std::string, std::function<bool(const std::string& name, int number)>> checks;
  /// "wait X" lasts for as long as X's function answers true.
  std::map<std::string, std::function<bool()>> waits;
};

/// Plays the scripts: starts the blocks that wait for a message and runs them step by step.
///
/// One scene plays at a time. A message sent by a command of that scene starts its block at once,
/// and the sender goes on when that block has ended. Any other message waits its turn.
class Story {
 public:
  explicit Story(ui::Screen& screen) : dialogue(screen) {}

  /// Adds blocks. Throws a `FileError` when a label is used twice.
  void Load(Script script);

  /// `prepare` runs just before a block starts, however long the message has had to wait.
  void BroadcastFlowMessage(const std::string& message, const std::function<void()>& prepare = {});

  /// From now on messages wait, as they do for a scene; one that is playing goes on.
  void Hold() { held = true; }
  /// Ends the hold. `first` is sent ahead of the messages that have waited.
  void Release(const std::string& first);

  bool HasExecutingBlocks(const Flowchart& flowchart) const;
  /// The flowchart whose variables most commands read: the main one while it executes.
  Flowchart& Active() { return HasExecutingBlocks(MainFlowChart) ? MainFlowChart : NextFlowChart; }
  void Tick(float seconds);

  Flowchart MainFlowChart{Chart::kMain};
  Flowchart NextFlowChart{Chart::kNext};
  Speaker m_player;
  Speaker GongJu;
  Vocabulary vocabulary;
  /// Given a person's name, or `kHeroSpeaker`.
  std::function<Portrait(const std::string&)> portraitOf;
  Signal<Block> entered;

 private:
  /// A block that is executing.
  struct Scene {
    const Step& Next() const { return Upcoming(*block, position); }

    enum class State { kRunning, kCalling, kWaiting };

    const Block* block;
    int position = 0;
    State state = State::kRunning;
    float pause = 0;                     // seconds left of a timed wait
    std::function<bool()> stillWaiting;  // set during any wait that the player does not end
  };

  struct Delivery {
    const Block* block;
    std::function<void()> prepare;
  };

  void Start(const Delivery& delivery);
  void Resume();
  void PlayAll();
  void PlayTop();

  void Perform(const Say& say);
  void Perform(const Menu& menu);
  void Perform(const Branch& branch);
  void Perform(const Skip& skip);
  void Perform(const Jump& jump);
  void Perform(const Command& command);
  void Perform(const Pause& pause);
  void Perform(const Await& await);
  void Perform(const End& end);

  bool Holds(const Condition& condition) const;
  std::string Expand(const std::string& text) const;
  void Report(const std::string& fault) const;

  Dialogue dialogue;
  std::deque<Block> blocks;
  std::multimap<std::string, const Block*> byName;
  std::vector<Scene> scenes;  // the last one plays; those before it sent its message
  std::deque<Delivery> undelivered;
  bool held = false;
};

}  // namespace vantrell::flowchart
