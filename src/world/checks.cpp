/*
 * Defines the questions that can be asked about the hero, the clock and the lookups. Each `Check`
 * joins a name to a plain function of one signature; calling the check makes a `Question`, which
 * `AllHold` evaluates against a `Core` and `ListSubjects` turns into the record it depends on. The
 * functions take `core` as const and keep no state of their own.
 */
#include "world/checks.h"

#include <algorithm>

namespace vantrell {
namespace checks {
namespace {

using Name = std::string_view;

// The template argument is a member pointer, so one body serves several lookups and still fits the
// plain function pointer `holds`. The number is ignored.
template <auto kLookup>
bool ByName(const Core& core, Name name, int) {
  return (core.lookups.*kLookup)(name);
}

template <auto kLookup>
bool ByNameAndNumber(const Core& core, Name name, int n) {
  return (core.lookups.*kLookup)(name, n);
}

// `std::invoke` accepts a data member such as `Fame` as well as a member function such as `Money`,
// so both kinds fit here.
template <auto kValue>
bool HeroHas(const Core& core, Name, int least) {
  return std::invoke(kValue, core.hero) >= least;
}

template <auto kValue>
bool ClockShows(const Core& core, Name, int least) {
  return (core.saveData.*kValue)() >= least;
}

// A question made without a number carries 0, which asks for one item here.
bool Carries(const Core& core, Name name, int n) {
  return core.lookups.ItemCheck(name, std::max(n, 1));
}
bool BelongsTo(const Core& core, Name school, int) { return core.hero.School == school; }
// Strict, unlike `HeroHas`: a speed of 60 fails `FasterThan(60)`, and 61 passes.
bool Outruns(const Core& core, Name, int speed) { return core.hero.Speed > speed; }

}  // namespace

const Check ItemCheck{"ItemCheck", Needs::kItem, Check::kOptional, Carries};
const Check BookCheck{"BookCheck", Needs::kBook, Check::kNone, ByName<&Lookups::BookCheck>};
const Check BookLevel{"BookLevel", Needs::kBook, Check::kNone, ByName<&Lookups::BookLevel>};
const Check SkillCheck{"SkillCheck", Needs::kSkill, Check::kNone, ByName<&Lookups::SkillCheck>};
const Check SkillLevel{"SkillLevel", Needs::kSkill, Check::kNone, ByName<&Lookups::SkillLevel>};
const Check FeelingCheck{"FeelingCheck", Needs::kPerson, Check::kRequired,
                         ByNameAndNumber<&Lookups::FeelingCheck>};
const Check IsMissAccept{"IsMissAccept", Needs::kMission, Check::kNone,
                         ByName<&Lookups::IsMissAccept>};
const Check IsMissStep{"IsMissStep", Needs::kMission, Check::kRequired,
                       ByNameAndNumber<&Lookups::IsMissStep>};
const Check IsMissStepOnly{"IsMissStepOnly", Needs::kMission, Check::kRequired,
                           ByNameAndNumber<&Lookups::IsMissStepOnly>};
const Check IsMissComplete{"IsMissComplete", Needs::kMission, Check::kNone,
                           ByName<&Lookups::IsMissComplete>};
// It has no subject, because the name is compared with the hero's school and not looked up as a
// record.
const Check School{"School", {}, Check::kNone, BelongsTo};
const Check FasterThan{"FasterThan", {}, Check::kRequired, Outruns};
const Check Level{"Level", {}, Check::kRequired, HeroHas<&Character::Level>};
const Check Money{"Money", {}, Check::kRequired, HeroHas<&Character::Money>};
const Check Fame{"Fame", {}, Check::kRequired, HeroHas<&Character::Fame>};
const Check Good{"Good", {}, Check::kRequired, HeroHas<&Character::Good>};
const Check Smart{"Smart", {}, Check::kRequired, HeroHas<&Character::Smart>};
const Check Yi{"Yi", {}, Check::kRequired, HeroHas<&Character::Yi>};
const Check Day{"Day", {}, Check::kRequired, ClockShows<&SaveData::Day>};
const Check Hour{"Hour", {}, Check::kRequired, ClockShows<&SaveData::Time>};

}  // namespace checks

std::span<const Check* const> AllChecks() {
  using namespace checks;
  // Static, because the returned span points at this array. A new check must be added by hand to
  // be among them.
  static constexpr const Check* kAll[] = {
      &ItemCheck,    &BookCheck,  &BookLevel,      &SkillCheck,     &SkillLevel, &FeelingCheck,
      &IsMissAccept, &IsMissStep, &IsMissStepOnly, &IsMissComplete, &School,     &FasterThan,
      &Level,        &Money,      &Fame,           &Good,           &Smart,      &Yi,
      &Day,          &Hour};
  return kAll;
}

// Stops at the first question that fails; an empty list holds. A negated question holds when its
// check does not.
bool AllHold(const Core& core, const Questions& questions) {
  return std::ranges::all_of(questions, [&](const Question& question) {
    return question.check->holds(core, question.name, question.number) != question.negated;
  });
}

void ListSubjects(const Questions& questions, Needs& needs) {
  for (const Question& question : questions) {
    if (question.check->subject) needs.Add(*question.check->subject, question.name);
  }
}

}  // namespace vantrell
