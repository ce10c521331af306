#pragma once

#include <algorithm>

#include "core/records.h"
#include "platform/signal.h"

namespace vantrell {

inline constexpr IntLimits kHeroLevel{.most = 80};
inline constexpr IntLimits kMartialValue{.most = 255};
inline constexpr IntLimits kAptitude{.most = 99};
inline constexpr IntLimits kPurse{0, 2'000'000'000};
inline constexpr DoubleLimits kFightingValue{.least = 1};
inline constexpr DoubleLimits kChance{.most = 0.99f};
inline constexpr DoubleLimits kCritMultiplier{.most = 3};

/// The hero. Values with a rule beyond their own limits have a getter and a setter.
class Character {
 public:
  static constexpr std::size_t kStateCount = 8;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) {
    m_name = std::move(name);
    nameSet.Emit();
  }

  int Money() const { return m_money; }
  void SetMoney(int money) {
    m_money = money;
    moneySet.Emit();
  }

  // Raised to 1, then lowered to the limit. A limit that falls later leaves them as they are.
  double Hp() const { return m_hp; }
  double Mp() const { return m_mp; }
  void SetHp(double hp) { m_hp = std::min<double>(std::max(hp, 1.0), Hplimit); }
  void SetMp(double mp) { m_mp = std::min<double>(std::max(mp, 1.0), Mplimit); }

  Bounded<kHeroLevel> Level;
  Tally Exp;
  Bounded<kFightingValue> Hplimit;
  Bounded<kFightingValue> Mplimit;
  Bounded<kFightingValue> Attack;
  Bounded<kFightingValue> Defend;
  Bounded<kFightingValue> Speed;
  Bounded<kMartialValue> Quan;
  Bounded<kMartialValue> Dao;
  Bounded<kMartialValue> Gun;
  Bounded<kMartialValue> Anqi;
  Bounded<kMartialValue> Nei;
  Bounded<kMartialValue> Yi;
  Bounded<kMartialValue> Du;
  Bounded<kChance> Crit;
  Bounded<kCritMultiplier> Critdemage;
  Bounded<kChance> Dodge;
  Bounded<kAptitude> Smart;
  Tally Point;  // unspent skill points
  Tally Fame;
  Tally Good;
  std::string Profile;  // the portrait's resource name
  std::string School;
  std::vector<int> Equip;          // the worn pieces, as indices into `SaveData::Equip`
  std::vector<int> Skill;          // the battle set, as indices into `SaveData::Skill`
  std::vector<BattleSkill> State;  // the eight lasting conditions; battle reads them by position

  Signal<> nameSet;
  Signal<> moneySet;

 private:
  std::string m_name;
  Bounded<kPurse> m_money;
  double m_hp = 0;
  double m_mp = 0;
};

}  // namespace vantrell
