#include "tools/level_check.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/plots.h"
#include "platform/text.h"
#include "tools/story_check.h"
#include "world/checks.h"
#include "world/talk_options.h"

namespace vantrell {
namespace {

using namespace flowchart;
using Levels = std::set<int>;

constexpr std::string_view kLevelWord = "级";
constexpr std::string_view kRangeWord = "至";  // "8至13级" spans levels and advises none
constexpr std::string_view kAdvice = "建议";
constexpr std::string_view kOrange = "{color=orange}";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Every level written as "N级" right after `before`, leaving out the ends of ranges.
Levels LevelsAfter(std::string_view text, std::string_view before) {
  Levels levels;
  for (size_t at = text.find(kLevelWord); at != std::string_view::npos;
       at = text.find(kLevelWord, at + 1)) {
    size_t first = at;
    while (first > 0 && IsDigit(text[first - 1])) --first;
    const std::string_view ahead = text.substr(0, first);
    const std::optional<int> level = ParseInt(text.substr(first, at - first));
    if (first < at && level && ahead.ends_with(before) && !ahead.ends_with(kRangeWord)) {
      levels.insert(*level);
    }
  }
  return levels;
}

/// The levels that a mission's targets advise, or with `people`, only those of the targets that
/// name one of them.
Levels Advised(const Mission& mission, const std::set<std::string>* people = nullptr) {
  Levels levels;
  for (const std::string& target : mission.Target) {
    const bool named =
        !people || std::ranges::any_of(*people, [&target](const std::string& person) {
          return Contains(target, person);
        });
    if (named) levels.merge(LevelsAfter(target, kAdvice));
  }
  return levels;
}

/// The people of the catalogue whose names the text holds.
std::set<std::string> PeopleIn(std::string_view text, const GameData& catalogue) {
  std::set<std::string> people;
  for (const Npc& person : catalogue.Npc) {
    if (Length(person.Name) > 1 && Contains(text, person.Name)) people.insert(person.Name);
  }
  return people;
}

bool IsMissionTest(const Test& test) {
  using namespace checks;
  return !test.negated &&
         (test.call.operation == IsMissAccept.Name || test.call.operation == IsMissStep.Name ||
          test.call.operation == IsMissStepOnly.Name || test.call.operation == IsMissComplete.Name);
}

/// The message of every talk option that belongs to a mission, with that mission.
std::map<std::string, std::string> MissionMessages(const GameData& catalogue) {
  std::map<std::string, std::string> messages;
  for (const MissionOptions& options : MissionSteps()) {
    for (const StepOption& step : options.steps) {
      messages[fmt::format("{}{}{}", options.number, step.step, step.person)] = options.Name;
    }
  }
  for (const TalkOption& offer : MissionDetail()) {
    const int number = LastIndex(catalogue.Mission, offer.word);
    if (offer.kind == TalkOption::kOffer && number >= 0) {
      messages[fmt::format("{}-9{}", number, offer.person)] = offer.word;
    }
  }
  return messages;
}

/// A line of a scene that names a level in orange.
struct Advice {
  std::string where;
  int level;
  std::string mission;           // empty when the scene belongs to none
  bool warns;                    // the line is in red too: a defeat there ends the game
  std::set<std::string> named;   // the people that the line names
  std::set<std::string> around;  // who speaks it, and the people of its block
};

class LevelWalk {
 public:
  LevelWalk(const Script& script, const GameData& catalogue)
      : catalogue(catalogue), messages(MissionMessages(catalogue)) {
    for (const Block& block : script) {
      for (const std::string& name : block.names) blocks[name].push_back(&block);
    }
    for (const Block& block : script) ReadJumps(block);
    for (const Block& block : script) Read(block);
  }

  std::vector<Advice> advice;
  std::map<std::string, Levels> byPerson;

 private:
  void Read(const Block& block) {
    const std::string blockMission = MissionOf(block);
    std::set<std::string> blockPeople;
    for (const std::string& name : block.names) blockPeople.merge(PeopleIn(name, catalogue));

    for (int position = 0; position < std::ssize(block.steps); ++position) {
      const Step& step = block.steps[position];
      const auto* say = std::get_if<Say>(&step.action);
      if (!say) continue;
      const Levels levels = LevelsAfter(say->text, kOrange);
      if (levels.empty()) continue;

      const std::string tested = TestedMission(block, position);
      const std::string& mission = tested.empty() ? blockMission : tested;
      const std::set<std::string> named = PeopleIn(say->text, catalogue);
      std::set<std::string> around = blockPeople;
      if (FindLast(catalogue.Npc, say->speaker)) around.insert(say->speaker);
      for (const int level : levels) {
        advice.push_back({Where(block, step.line), level, mission,
                          Contains(say->text, "{color=red}"), named, around});
        for (const std::string& person : named) byPerson[person].insert(level);
        for (const std::string& person : around) byPerson[person].insert(level);
      }
    }
  }

  /// The mission that the innermost `if` around a step tests.
  static std::string TestedMission(const Block& block, int position) {
    std::string mission;
    for (int at = 0; at < position; ++at) {
      const auto* branch = std::get_if<Branch>(&block.steps[at].action);
      if (!branch || branch->otherwise <= position) continue;
      for (const Test& test : branch->condition) {
        if (IsMissionTest(test)) mission = test.call.name;
      }
    }
    return mission;
  }

  /// The mission of the option that starts the block, or else the one mission that it advances.
  std::string OwnMission(const Block& block) const {
    for (const std::string& name : block.names) {
      if (const auto found = messages.find(name); found != messages.end()) return found->second;
    }
    std::set<std::string> advanced;
    for (const Step& step : block.steps) {
      const auto* command = std::get_if<Command>(&step.action);
      if (command &&
          (command->call.operation == "FlowUpdate" || command->call.operation == "FlowAccept" ||
           command->call.operation == "FlowComplete")) {
        advanced.insert(command->call.name);
      }
    }
    return advanced.size() == 1 ? *advanced.begin() : std::string();
  }

  /// The mission at each jump, by the block that it reaches.
  void ReadJumps(const Block& block) {
    for (int position = 0; position < std::ssize(block.steps); ++position) {
      const auto* jump = std::get_if<Jump>(&block.steps[position].action);
      if (!jump) continue;
      const std::string tested = TestedMission(block, position);
      const std::string mission = tested.empty() ? OwnMission(block) : tested;
      if (!mission.empty()) jumpedFrom[jump->block].insert(mission);
    }
  }

  /// Its own mission, or the one mission of every jump that reaches it, or the one mission that the
  /// victory of the battle it starts moves on: a place's scene has no option to name its mission.
  std::string MissionOf(const Block& block) const {
    if (std::string mission = OwnMission(block); !mission.empty()) return mission;
    for (const std::string& name : block.names) {
      const auto jumps = jumpedFrom.find(name);
      if (jumps != jumpedFrom.end() && jumps->second.size() == 1) return *jumps->second.begin();
    }
    std::set<std::string> won;
    for (const Step& step : block.steps) {
      const auto* command = std::get_if<Command>(&step.action);
      if (!command || command->call.operation != "FlowBattle") continue;
      const std::string answer = Plots().Answer(ParseInt(command->call.number).value_or(-1), true);
      const auto answering = blocks.find(answer);
      if (answering == blocks.end()) continue;
      for (const Block* other : answering->second) won.insert(OwnMission(*other));
    }
    return won.size() == 1 ? *won.begin() : std::string();
  }

  const GameData& catalogue;
  std::map<std::string, std::string> messages;
  std::map<std::string, std::vector<const Block*>> blocks;  // by each message or label
  std::map<std::string, std::set<std::string>> jumpedFrom;  // by the block that jumps reach
};

void CheckScenes(const LevelWalk& walk, const GameData& catalogue, Report& report) {
  for (const Advice& advice : walk.advice) {
    const Mission* mission = FindLast(catalogue.Mission, advice.mission);
    if (!mission) continue;
    // A line speaks of the fight of the target that names whom it names, or else who is there.
    Levels advised = Advised(*mission, &advice.named);
    if (advised.empty()) advised = Advised(*mission, &advice.around);
    if (advised.empty()) advised = Advised(*mission);
    if (advised.empty() && advice.warns) {
      report.Add(advice.where, "warns of a fight at level {}, but no target of {} advises a level",
                 advice.level, mission->Name);
    } else if (!advised.empty() && !advised.contains(advice.level)) {
      report.Add(advice.where, "advises level {}, but the targets of {} advise {}", advice.level,
                 mission->Name, fmt::join(advised, ", "));
    }
  }
}

void CheckGuide(const LevelWalk& walk, const GameData& catalogue, std::string_view guide,
                std::string_view guideName, Report& report) {
  int number = 0;
  for (const std::string_view line : Split(guide, '\n')) {
    ++number;
    // A clause, which "；" or "。" ends, speaks of one fight.
    std::string text = ReplaceAll(std::string(line), "；", "\n");
    text = ReplaceAll(std::move(text), "。", "\n");
    for (const std::string_view clause : Split(text, '\n')) {
      const Levels levels = LevelsAfter(clause, "");
      if (levels.size() != 1) continue;
      const int level = *levels.begin();
      for (const std::string& person : PeopleIn(clause, catalogue)) {
        const auto scenes = walk.byPerson.find(person);
        if (scenes == walk.byPerson.end() || scenes->second.contains(level)) continue;
        report.Add(fmt::format("{}:{}", guideName, number),
                   "advises level {} for {}, but the scenes give {}", level, person,
                   fmt::join(scenes->second, ", "));
      }
    }
  }
}

}  // namespace

void CheckAdvisedLevels(const Script& script, const GameData& catalogue, std::string_view guide,
                        std::string_view guideName, Report& report) {
  const LevelWalk walk(script, catalogue);
  CheckScenes(walk, catalogue, report);
  CheckGuide(walk, catalogue, guide, guideName, report);
}

}  // namespace vantrell
