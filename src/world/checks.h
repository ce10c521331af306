#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/core.h"

// The read-only questions that the talk options, the end handler and the story's conditions ask.
namespace vantrell {

struct Check;

/// A check with its arguments.
struct Question {
  const Check* check;
  std::string_view name;
  int number = 0;
  bool negated = false;

  Question operator!() const { return {check, name, number, !negated}; }
};
using Questions = std::vector<Question>;

struct Check {
  enum Number { kNone, kOptional, kRequired };

  std::string_view Name;
  std::optional<Needs::Kind> subject;  // the kind of record that its name stands for
  Number number;
  bool (*holds)(const Core& core, std::string_view name, int number);

  Question operator()(std::string_view name, int n = 0) const { return {this, name, n}; }
  Question operator()(int n) const { return {this, {}, n}; }
};

namespace checks {

extern const Check ItemCheck, BookCheck, BookLevel, SkillCheck, SkillLevel, FeelingCheck;
extern const Check IsMissAccept, IsMissStep, IsMissStepOnly, IsMissComplete;
extern const Check School, FasterThan;
// Each of these holds from its number upward.
extern const Check Level, Money, Fame, Good, Smart, Yi, Day, Hour;

}  // namespace checks

std::span<const Check* const> AllChecks();
bool AllHold(const Core& core, const Questions& questions);
void ListSubjects(const Questions& questions, Needs& needs);

}  // namespace vantrell
