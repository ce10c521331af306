#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/battle_unit.h"
#include "platform/draws.h"

namespace vantrell {

inline constexpr int kHeroFighter = 0;
inline constexpr int kNobody = -1;
inline constexpr std::string_view kPracticeDummy = "真木头人";
inline constexpr std::string_view kPlainAttack = "attack";

/// An enemy's own medicines: one kind each for HP, for MP and against poison.
struct PillStock {
  BattleItem hpmed;
  BattleItem mpmed;
  BattleItem spmed;
};

/// An attack or a skill, and whom it lands on.
struct Action {
  int who = kHeroFighter;
  std::string actionnow{kPlainAttack};  // or a skill's name
  int skilllevel = 0;
  std::vector<int> target;
  bool iswudu = false;  // strengthened by five-poison powder
};

/// The fighters of one battle. Each is known by its index: the hero, then the enemies.
struct Fight {
  int Count() const { return static_cast<int>(m_units.size()); }
  bool IsStanding(int who) const { return m_units[who].Hp() > 0; }
  std::vector<int> StandingEnemies() const;

  /// A fighter's name in its rarity colour.
  std::string cuname(int who) const;
  /// Adds layers of a state, or takes them away, with the chance `rate`.
  void AddState(Draws& draws, int who, std::string_view name, float rate, int layer);

  std::vector<BattleUnit> m_units;
  std::vector<PillStock> pills;  // entry k belongs to fighter k + 1
};

/// Where the rules say what happened. Nothing that it does changes the fight.
class Commentary {
 public:
  /// A line of the battle log.
  virtual void UpdateMessage(std::string line) = 0;
  /// The caption on a fighter's card.
  virtual void UpdateAction(int who, std::string caption) = 0;
  /// A critical hit or a dodge.
  virtual void ShowNotice(int who, std::string notice) = 0;
  virtual void ShowDemage(int who, float demage) = 0;

 protected:
  ~Commentary() = default;
};

}  // namespace vantrell
