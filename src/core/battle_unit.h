#pragma once

#include <algorithm>

#include "core/records.h"

namespace vantrell {

struct BattleBuff {
  std::string Name;
  Bounded<kLayers> Layer;
};

/// One fighter; never stored. An `m_` value is the one at set-up (for HP and MP the maximum), and
/// its twin without the prefix is the current one.
class BattleUnit {
 public:
  double Hp() const { return hp; }
  double Mp() const { return mp; }
  void SetHp(double value) { hp = value > m_hp ? m_hp : std::max(value, 0.0); }
  void SetMp(double value) { mp = value > m_mp ? m_mp : std::max(value, 0.0); }

  std::string m_name;
  std::string m_kind;  // "player" or "enemy"
  std::string m_rarity;
  int m_level = 0;
  double m_hp = 0;
  double m_mp = 0;
  double m_attack = 0, attack = 0;
  double m_defense = 0, defense = 0;
  double m_speed = 0, speed = 0;
  double m_crit = 0, crit = 0;
  double m_critdemage = 0, critdemage = 0;
  double m_dodge = 0, dodge = 0;
  int m_yishu = 0;
  int m_dushu = 0;
  int m_quanzhang = 0;
  int m_daojian = 0;
  int m_gunbang = 0;
  int m_anqi = 0;
  int m_neigong = 0;
  std::vector<std::string> m_equip;
  std::vector<BattleSkill> m_book;
  std::vector<BattleSkill> m_skill;
  std::vector<BattleItem> m_item;
  std::vector<BattleBuff> m_buff;
  int m_good = 0;
  int m_fame = 0;

 private:
  double hp = 0;
  double mp = 0;
};

}  // namespace vantrell
