/*
 * Checks the steps of the story script against the catalogue and against the commands and waits
 * that the game really registers. `WordsOfTheGame` builds a game to collect those words, and its
 * result is handed to `CheckSteps`. That first gathers the block names of the whole script, then
 * visits the steps one at a time with a `StepCheck`, which looks at a step without following where
 * it leads. `CheckMissionNumbers` stands apart and compares the talk options with the catalogue's
 * missions. Faults are added to the `Report` and the checks go on.
 */
#include "tools/story_check.h"

#include "game/game_manager.h"
#include "tools/command_forms.h"
#include "world/story_bridge.h"

namespace vantrell {
namespace {

using namespace flowchart;

constexpr std::string_view kSchools[] = {"无", "武当", "少林", "华山", "丐帮", "魔教", "五毒"};
constexpr std::string_view kCheckWords[] = {kCheckPassed, kCheckFailed};

std::string_view NameOf(Chart chart) {
  return chart == Chart::kMain ? "MainFlowChart" : "NextFlowChart";
}

/// Checks one step by itself.
struct StepCheck {
  // These references are filled by position in `CheckSteps`, so the order of the fields matters.
  // The object lives only for one visit.
  const Block& block;
  int line;
  const std::set<std::string>& blockNames;
  const GameData& catalogue;
  const StoryWords& words;
  Report& report;

  // Chosen only for step types without an overload of their own. A new step type that names
  // something therefore passes unchecked until it is given one.
  void operator()(const auto& /*step that names nothing*/) const {}

  void operator()(const Say& say) const {
    // These three speakers stand for no particular person, so they are not looked up.
    if (say.speaker == kHeroSpeaker || say.speaker == kNarrator || say.speaker == kGenericSpeaker)
      return;
    if (!FindLast(catalogue.Npc, say.speaker))
      Fault("the speaker {} is not in the catalogue", say.speaker);
  }

  void operator()(const flowchart::Menu& menu) const {
    for (const Option& option : menu.options) CheckCondition(option.condition);
  }

  void operator()(const Branch& branch) const { CheckCondition(branch.condition); }

  void operator()(const Jump& jump) const {
    if (!blockNames.contains(jump.block)) Fault("there is no block {}", jump.block);
  }

  void operator()(const Await& await) const {
    if (!words.waits.contains(await.what))
      Fault("there is no wait for {}; try one of {}", await.what, fmt::join(words.waits, ", "));
  }

  void operator()(const flowchart::Command& command) const {
    const Call& call = command.call;
    // An unknown command ends here, so that its arguments are not measured against a form that it
    // does not have.
    if (!words.commands.contains(call.operation))
      return Fault("there is no command {}", call.operation);

    const CommandForm form = FormOf(call.operation);
    CheckNumber(call, form.takesNumber ? Check::kRequired : Check::kNone);
    // The name given to `FlowEnd` is an end key rather than a catalogue record, so it must not
    // reach `CheckSubject`. Which chart it needs depends on the key, and `CheckKey` sees to that.
    if (call.operation == "FlowEnd") return CheckKey(call.name);
    CheckSubject(call, form.subject);
    if (form.source == CommandForm::kMainChart) RequireChart(Chart::kMain, call.operation);
    if (form.source == CommandForm::kNextChart) RequireChart(Chart::kNext, call.operation);
    // A missing number counts as 0, which is in range, so it gives only the fault from
    // `CheckNumber`. `Plots::kCount` itself is the first number refused.
    const int number = ParseInt(call.number).value_or(0);
    if (call.operation == "FlowBattle" && (number < 0 || number >= Plots::kCount)) {
      Fault("there is no battle {}; they run from 0 to {}", number, Plots::kCount - 1);
    }
  }

  // Looks in the block's own chart first. A key found only in the other chart gets a fault that
  // says which chart to use, instead of being called unknown; `RequireChart` is sure to report at
  // that point, because `other` is never the block's chart.
  void CheckKey(const std::string& key) const {
    if (FindLast(EndKeys(block.chart), key)) return;
    const Chart other = block.chart == Chart::kMain ? Chart::kNext : Chart::kMain;
    if (!FindLast(EndKeys(other), key)) return Fault("FlowEnd has no key \"{}\"", key);
    RequireChart(other, "the key " + key);
  }

  void RequireChart(Chart chart, std::string_view what) const {
    if (block.chart != chart)
      Fault("{} works only in a block of {}; jump to one", what, NameOf(chart));
  }

  void CheckCondition(const Condition& condition) const {
    for (const Test& test : condition) CheckTest(test.call);
  }

  void CheckTest(const Call& call) const {
    // These two checks take a word from a fixed list, not a catalogue name, so they are settled
    // before the general table is searched.
    if (call.operation == "Name") return CheckWord(call, kCheckWords);
    if (call.operation == checks::School.Name) return CheckWord(call, kSchools);
    // The table holds pointers, hence the double dereference below. It is asked for twice, so both
    // calls must give the same range for the comparison with its end to mean anything.
    const auto check = std::ranges::find(AllChecks(), call.operation, &Check::Name);
    if (check == AllChecks().end()) return Fault("there is no check {}", call.operation);
    CheckNumber(call, (*check)->number);
    CheckSubject(call, (*check)->subject);
  }

  void CheckWord(const Call& call, std::span<const std::string_view> allowed) const {
    CheckNumber(call, Check::kNone);
    if (std::ranges::count(allowed, call.name) == 0)
      Fault("{} takes one of {}", call.operation, fmt::join(allowed, ", "));
  }

  // Looks only at whether a number is written, not at its value. A use other than these two
  // accepts a call with or without one.
  void CheckNumber(const Call& call, Check::Number use) const {
    if (use == Check::kRequired && call.number.empty()) Fault("{} needs a number", call.operation);
    if (use == Check::kNone && !call.number.empty()) Fault("{} takes no number", call.operation);
  }

  // No kind means that the call must have no name. Otherwise the name has to be found in the list
  // for that kind, and an empty name is looked up like any other.
  void CheckSubject(const Call& call, std::optional<Needs::Kind> kind) const {
    if (!kind) {
      if (!call.name.empty()) Fault("{} takes no name", call.operation);
      return;
    }
    const auto require = [&](std::string_view noun, const auto& records) {
      if (!FindLast(records, call.name)) Fault("the catalogue has no {} \"{}\"", noun, call.name);
    };
    if (kind == Needs::kPerson) require("person", catalogue.Npc);
    if (kind == Needs::kItem) require("item", catalogue.Item);
    if (kind == Needs::kBook) require("manual", catalogue.Book);
    if (kind == Needs::kSkill) require("skill", catalogue.Skill);
    if (kind == Needs::kMission) {
      require("mission", catalogue.Mission);
      CheckMissionStep(call);
    }
  }

  void CheckMissionStep(const Call& call) const {
    const Mission* mission = FindLast(catalogue.Mission, call.name);
    const std::optional<int> step = ParseInt(call.number);
    // Steps count from 0, so a mission with 3 targets has steps 0 to 2. An unknown mission or an
    // absent number is passed over, as neither leaves a step to compare.
    if (mission && step && (*step < 0 || *step >= std::ssize(mission->Target))) {
      Fault("{} has no step {}; it has {} targets", call.name, *step, mission->Target.size());
    }
  }

  template <class... Arguments>
  void Fault(fmt::format_string<Arguments...> fault, Arguments&&... arguments) const {
    report.Add(Where(block, line), fault, std::forward<Arguments>(arguments)...);
  }
};

// Returns the names of the whole script, reporting clashes on the way. Only blocks that wait for
// messages may share a name.
std::set<std::string> CheckBlockNames(const Script& script, Report& report) {
  std::set<std::string> names;
  std::set<std::string> labels;
  for (const Block& block : script) {
    for (const std::string& name : block.names) {
      // Several blocks may wait for one message.
      if (!names.insert(name).second && (!block.waitsForMessage || labels.contains(name))) {
        report.Add(Where(block, block.line), "the name {} is already used", name);
      }
      if (!block.waitsForMessage) labels.insert(name);
    }
  }
  return names;
}

}  // namespace

StoryWords WordsOfTheGame() {
  Platform platform({.dataFolder = InstalledAssets()});  // not the player's: nothing is written
  Scenes scenes;
  // The game is declared after the platform and the scenes that it is given, so it is destroyed
  // before them. The words are copied out as strings and outlast it.
  const auto game = std::make_unique<GameManager>(platform, scenes);
  StoryWords words;
  for (const auto& [name, run] : game->core.story.vocabulary.commands) words.commands.insert(name);
  for (const auto& [name, lasts] : game->core.story.vocabulary.waits) words.waits.insert(name);
  return words;
}

void CheckSteps(const Script& script, const GameData& catalogue, const StoryWords& words,
                Report& report) {
  // Gathered before any step is checked, so that a jump may name a block that comes later in the
  // script.
  const std::set<std::string> names = CheckBlockNames(script, report);
  for (const Block& block : script) {
    for (const Step& step : block.steps) {
      std::visit(StepCheck{block, step.line, names, catalogue, words, report}, step.action);
    }
  }
}

void CheckMissionNumbers(const GameData& catalogue, Report& report) {
  for (const MissionOptions& options : MissionSteps()) {
    const int index = LastIndex(catalogue.Mission, options.Name);
    // A mission that the catalogue lacks has no position or targets to compare, so it is passed
    // over without a fault.
    if (index < 0) continue;
    const std::string subject = Subject("mission", options.Name);
    if (index != options.number) report.Add(subject, "must stand at position {}", options.number);
    // Only the last entry is examined, so the steps must not be empty and must end with the
    // highest. If that is step 3, the mission needs at least 4 targets.
    if (const int last = options.steps.back().step;
        last >= std::ssize(catalogue.Mission[index].Target)) {
      report.Add(subject, "has no target for step {}", last);
    }
  }
}

}  // namespace vantrell
