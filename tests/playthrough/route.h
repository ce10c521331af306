#pragma once

#include "playthrough/session.h"
#include "world/checks.h"

// The way through the story, as a guide would give it. A step that a plan does not list needs
// nothing but its own option on the talk panel.

namespace vantrell::playthrough {

/// What to see to before a step.
struct Need {
  enum Kind { kItem, kMoney, kManual, kSkill, kFavour, kBadName, kBattle };

  Kind kind;
  std::string_view name = {};
  int count = 0;
};

inline Need Have(std::string_view item, int count = 1) { return {Need::kItem, item, count}; }
inline Need Cash(int money) { return {Need::kMoney, {}, money}; }
inline Need Studied(std::string_view manual) { return {Need::kManual, manual}; }
inline Need Trained(std::string_view skill) { return {Need::kSkill, skill}; }
inline Need Favour(std::string_view person, int least) { return {Need::kFavour, person, least}; }
inline Need GoodAtMost(int good) { return {Need::kBadName, {}, good}; }
inline constexpr Need kReady{Need::kBattle};

/// What to do at a step.
struct Move {
  enum Kind { kTalk, kSay, kGive, kEnter };

  Kind kind = kTalk;
  std::string_view target = {};  // a person or a place
  std::string_view what = {};    // an option or a gift
  Answers answers = {};
  Answers otherAnswers = {};  // taken instead in every second run

  Move Answering(Answers meant) const { return {kind, target, what, meant, meant}; }
  Move Either(std::string_view one, std::string_view other) const {
    return {kind, target, what, {one}, {other}};
  }
};

/// The step's own option, or the offer's. The person is named only where there are two.
inline Move Talk(std::string_view person = {}) { return {Move::kTalk, person}; }
inline Move Ask(std::string_view person, std::string_view option) {
  return {Move::kSay, person, option};
}
inline Move Chat(std::string_view person) { return Ask(person, "闲聊"); }
inline Move Gift(std::string_view person, std::string_view gift) {
  return {Move::kGive, person, gift};
}
/// Again and again, if what is waited for depends on the time.
inline Move Enter(std::string_view place) { return {Move::kEnter, place}; }

inline constexpr int kOffer = -1;  // the step of a mission that is not accepted

struct Step {
  int step;
  Move move = {};
  std::vector<Need> needs = {};
  Questions when = {};
};

struct Plan {
  std::string_view Name;  // the mission's
  int level;              // at which it is taken up
  std::vector<Step> steps = {};
  Questions until = {};  // the end of an adventure that is no mission
};

using Route = std::vector<Plan>;

Route VillageStart();
/// What the village has for a hero who comes back.
Route VillageLater();
Route City();
Route WideWorld();

/// A way of life, with the missions that only it leads to.
struct Career {
  std::string_view Name;
  int leastWits, mostWits;  // that the new hero is rolled for
  Route route;
};

const std::vector<Career>& Careers();

}  // namespace vantrell::playthrough
