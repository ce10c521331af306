// The checks that follow the story from block to block.
#include "tools/command_forms.h"
#include "tools/story_check.h"
#include "world/bookshelf.h"
#include "world/end_keys.h"

namespace vantrell {
namespace {

using namespace flowchart;

bool IsNamed(const Block& block, std::string_view name) {
  return std::ranges::count(block.names, name) > 0;
}

/// The messages that a command may send before it returns.
std::vector<std::string> SentBy(const Call& call, Chart chart) {
  // Only two commands send messages. For `FlowEnd` they depend on the key and on the chart of the
  // block that gives it; an unknown key sends none here, and `CheckKey` is what reports it.
  if (call.operation == "FlowSteal") return BookshelfMessages();
  const EndKey* key = call.operation == "FlowEnd" ? FindLast(EndKeys(chart), call.name) : nullptr;
  if (!key) return {};
  const std::vector<std::string_view> answers = AnswersOf(*key);
  return {answers.begin(), answers.end()};
}

// Tells whether the block has nothing left to do once the command at `position` returns.
bool EndsAfter(const Block& block, int position) {
  return std::holds_alternative<End>(Upcoming(block, position + 1).action);
}

/// Follows every path that is played while a block of `MainFlowChart` waits underneath.
class NestingWalk {
 public:
  NestingWalk(const Script& script, Report& report) : script(script), report(report) {}

  /// Follows the answers to one command of a `MainFlowChart` block.
  void From(const Block& block, int position) {
    // `position` must be a valid index into the block's steps. Steps other than commands start no
    // walk.
    const Step& step = block.steps[position];
    if (const auto* command = std::get_if<Command>(&step.action)) {
      FollowAnswers(*command, block, {Where(block, step.line), EndsAfter(block, position)});
    }
  }

 private:
  // The `MainFlowChart` command at the root of a walk. It is passed on unchanged through nested
  // answers, so a report names the block that is still executing, however deep the walk has gone.
  struct Sender {
    std::string where;
    bool endsThere;  // then it executes only until the answer first waits
  };

  void FollowAnswers(const Command& command, const Block& from, const Sender& sender) {
    for (const std::string& message : SentBy(command.call, from.chart)) {
      for (const Block& block : script) {
        // Several blocks may wait for one message, so each of them is walked, from its first step.
        if (block.waitsForMessage && IsNamed(block, message)) Walk(block, 0, sender);
      }
    }
  }

  void Walk(const Block& block, int position, const Sender& sender) {
    const Step& step = block.steps[position];
    // A step is walked at most once for each value of `endsThere`, which ends loops in the story.
    // The flag is part of the key because a walk with it set stops sooner: having passed a step
    // that way does not show what lies beyond when the sender goes on executing.
    if (!seen.emplace(&step, sender.endsThere).second) return;
    const auto goTo = [&](int next) { Walk(block, next, sender); };
    const auto& action = step.action;

    // If the sender has nothing left to do, it is finished by the time the answer first waits, and
    // the steps after that are no longer nested.
    if (std::holds_alternative<End>(action) || (sender.endsThere && IsSureToWait(step))) return;
    if (const auto* skip = std::get_if<Skip>(&action)) return goTo(skip->target);
    if (const auto* jump = std::get_if<Jump>(&action)) {
      const auto target =
          std::ranges::find_if(script, [&](const Block& b) { return IsNamed(b, jump->block); });
      // A jump leaves the block for good, so the steps after it are not walked. An unknown target
      // just ends the path; `CheckSteps` reports it.
      if (target != script.end()) Walk(*target, 0, sender);
      return;
    }
    if (const auto* menu = std::get_if<Menu>(&action)) {
      // A menu whose options all have conditions may show nothing and fall through to `after`.
      // Choosing an option implies a wait, so with `endsThere` set the options are not followed.
      if (!IsSureToWait(step)) goTo(menu->after);
      if (sender.endsThere) return;
      for (const Option& option : menu->options) goTo(option.target);
      return;
    }
    if (const auto* command = std::get_if<Command>(&action)) {
      CheckCommand(*command, block, step, sender);
      // Answers to a nested command run under the same waiting block, so they are walked with the
      // same sender before going on to the next step.
      FollowAnswers(*command, block, sender);
    }
    goTo(position + 1);
    // Conditions are not evaluated here, so both ways out of a branch are followed.
    if (const auto* branch = std::get_if<Branch>(&action)) goTo(branch->otherwise);
  }

  // True only where a wait is certain. One option without a condition is enough for a menu; other
  // steps, even those that may wait, count as passing straight on, which keeps the walk going
  // rather than cutting it short.
  static bool IsSureToWait(const Step& step) {
    if (const auto* menu = std::get_if<Menu>(&step.action)) {
      return std::ranges::any_of(menu->options,
                                 [](const Option& option) { return option.condition.empty(); });
    }
    return std::holds_alternative<Say>(step.action) || std::holds_alternative<Pause>(step.action);
  }

  void CheckCommand(const Command& command, const Block& block, const Step& step,
                    const Sender& sender) {
    const bool misreads = block.chart == Chart::kNext &&
                          FormOf(command.call.operation).source == CommandForm::kActiveChart;
    // `misreads` is tested first, so that only faulty steps enter `reported`. The set is needed
    // because `Walk` can reach one step twice, once for each value of `endsThere`.
    if (!misreads || !reported.insert(&step).second) return;
    report.Add(Where(block, step.line),
               "{} would read MainFlowChart, which is still executing at {}; move this block there",
               command.call.operation, sender.where);
  }

  const Script& script;
  Report& report;
  std::set<std::pair<const Step*, bool>> seen;
  std::set<const Step*> reported;
};

// Marks a block and whatever its jumps lead to. Marking comes before the recursion, so two blocks
// that jump to each other do not recurse without end.
void MarkStarted(const Script& script, const Block& block, std::set<const Block*>& started) {
  if (!started.insert(&block).second) return;
  for (const Step& step : block.steps) {
    const auto* jump = std::get_if<Jump>(&step.action);
    if (!jump) continue;
    for (const Block& target : script) {
      if (IsNamed(target, jump->block)) MarkStarted(script, target, started);
    }
  }
}

}  // namespace

void CheckNesting(const Script& script, Report& report) {
  // One walk serves the whole script, so its memory of visited steps carries over from block to
  // block and a misplaced command is reported once, under the first sender that leads to it.
  NestingWalk walk(script, report);
  for (const Block& block : script) {
    if (block.chart != Chart::kMain) continue;
    for (int position = 0; position < std::ssize(block.steps); ++position)
      walk.From(block, position);
  }
}

void CheckAnswers(const Script& script, const Needs& needs, Report& report) {
  // Filled while the messages are gone through, and complete only after that loop, which is why
  // unstarted blocks are looked for last.
  std::set<const Block*> started;
  for (const auto& [kind, message] : needs.All()) {
    if (kind != Needs::kMessage) continue;
    bool answered = false;
    for (const Block& block : script) {
      if (!block.waitsForMessage || !IsNamed(block, message)) continue;
      answered = true;
      MarkStarted(script, block, started);
    }
    if (!answered) report.Add(Subject("message", message), "no block answers it");
  }
  for (const Block& block : script) {
    // A jump counts only if it comes from a started block, so two blocks reached only from each
    // other are both reported. The report takes the first name, so a block must have at least one.
    if (!started.contains(&block))
      report.Add(Where(block, block.line), "nothing starts the block {}", block.names.front());
  }
}

}  // namespace vantrell
