/*
 * Turns the hero, an NPC record or the practice dummy into a BattleUnit by one route: the hero is
 * first written out as an Npc, and Fighter then copies the figures for all three. HeroFighter
 * scales that record by the hero's conditions beforehand and puts the actual HP and MP in
 * afterwards. DrawPills stocks an enemy by its level. WearOff lowers the conditions that
 * HeroFighter reads, so calling it first would change the hero of that battle.
 */
#include "battle/fighters.h"

#include "battle/states.h"

namespace vantrell {
namespace {

/// A kind of pill, and how many of it at least and at most.
struct PillRange {
  std::string_view name;
  int least = 0;
  int most = 0;
};

// Holds from its level upwards. The rows without `mp` name a pill that restores MP as well as HP.
struct PillRow {
  int fromLevel;
  PillRange hp;
  PillRange mp = {};
};

// The highest level comes first, because DrawPills takes the first row that the level reaches:
// level 27 gets the row of 25.
constexpr PillRow kPills[] = {
    {60, {"生生造化丹", 0, 3}},
    {50, {"十全大补丸", 0, 3}},
    {40, {"六味帝皇丸", 0, 3}},
    {30, {"九转彤云丹", 0, 3}, {"六阳正气丹", 0, 3}},
    {25, {"天香断续胶", 0, 3}, {"白云熊胆丸", 0, 3}},
    {20, {"天香断续胶", 0, 2}, {"白云熊胆丸", 0, 3}},
    {10, {"金疮药", 0, 3}, {"玉真散", 0, 3}},
    {5, {"小还丹", 1, 5}, {"承气饮", 0, 4}},
};
constexpr int kArenaLevelWithoutPills = 50;

/// The first five of the hero's conditions come from food, and pass twice as fast.
constexpr std::size_t kFoodStates = 5;

BattleItem Draw(Draws& draws, const PillRange& pills) {
  if (pills.name.empty()) return {};
  // Range leaves out its upper end, hence the + 1: {1, 5} gives one to five pills.
  return {std::string(pills.name), draws.Range(pills.least, pills.most + 1)};
}

/// The hero as the record that all other fighters are made from.
Npc HeroRecord(const SaveData& saveData) {
  const Character& hero = saveData.Character;
  // Skills and items are not filled in; BattleLists reads the hero's straight from the save.
  Npc record{.Name = hero.Name(),
             .Rarity = "white",
             .Level = hero.Level,
             .Hp = hero.Hplimit,
             .Mp = hero.Mplimit,
             .Attack = hero.Attack,
             .Defend = hero.Defend,
             .Speed = hero.Speed,
             .Crit = hero.Crit,
             .Critdemage = hero.Critdemage,
             .Dodge = hero.Dodge,
             .Yi = hero.Yi,
             .Du = hero.Du,
             .Quan = hero.Quan,
             .Dao = hero.Dao,
             .Gun = hero.Gun,
             .An = hero.Anqi,
             .Nei = hero.Nei,
             .Good = hero.Good,
             .Fame = hero.Fame};
  // Worn equipment is kept as indexes into the save's list, while a record holds names.
  for (const int worn : hero.Equip) record.Equip.push_back(saveData.Equip.at(worn).Name);
  for (const Book& book : saveData.Book) record.Book.push_back({book.Name, book.Level});
  return record;
}

// HP, MP and the combat stats are set twice: in the m_ field as the fighter's basic value, and in
// the current value that the battle works with.
BattleUnit Fighter(const Npc& record, std::string kind) {
  BattleUnit unit;
  unit.m_name = record.Name;
  unit.m_kind = std::move(kind);
  unit.m_rarity = record.Rarity;
  unit.m_level = record.Level;
  // The argument is evaluated before the call, so the maximum is in place when SetHp runs.
  unit.SetHp(unit.m_hp = record.Hp);
  unit.SetMp(unit.m_mp = record.Mp);
  unit.m_attack = unit.attack = record.Attack;
  unit.m_defense = unit.defense = record.Defend;
  unit.m_speed = unit.speed = record.Speed;
  unit.m_crit = unit.crit = record.Crit;
  unit.m_critdemage = unit.critdemage = record.Critdemage;
  unit.m_dodge = unit.dodge = record.Dodge;
  unit.m_yishu = record.Yi;
  unit.m_dushu = record.Du;
  unit.m_quanzhang = record.Quan;
  unit.m_daojian = record.Dao;
  unit.m_gunbang = record.Gun;
  unit.m_anqi = record.An;
  unit.m_neigong = record.Nei;
  unit.m_equip = record.Equip;
  unit.m_book = record.Book;
  unit.m_skill = record.Skill;
  unit.m_item = record.Item;
  unit.m_buff = FreshStates();
  unit.m_good = record.Good;
  unit.m_fame = record.Fame;
  return unit;
}

}  // namespace

BattleUnit HeroFighter(const SaveData& saveData) {
  const Character& hero = saveData.Character;
  // A condition's level read as a percentage, times its weight; one that the save does not have
  // counts as 0.
  const auto percent = [&hero](std::size_t state, float weight = 1) {
    return state < hero.State.size() ? weight * static_cast<float>(hero.State[state].Level) / 100
                                     : 0;
  };
  // With state 0 at level 20 and state 5 at level 20 this is 1 + 0.2 - 0.15 = 1.05.
  const float hpFactor = 1 + percent(0) - percent(5, 0.75f);
  const float mpFactor = 1 + percent(1) - percent(5, 0.75f);

  Npc record = HeroRecord(saveData);
  record.Hp *= hpFactor;
  record.Mp *= mpFactor;
  record.Attack *= percent(2) + 1 + percent(6, 0.75f) - percent(7);
  record.Defend *= 1 + percent(3) - percent(7);
  record.Speed *= 1 + percent(4) - percent(6, 0.75f);

  BattleUnit unit = Fighter(record, "player");
  // Fighter has filled HP and MP up, so this has to come after it. Current and maximum values
  // share a factor, which keeps the proportion: 300 of 900 at 1.1 becomes 330 of 990.
  unit.SetHp(hero.Hp() * hpFactor);
  unit.SetMp(hero.Mp() * mpFactor);
  return unit;
}

BattleUnit EnemyFighter(const Npc& npc) { return Fighter(npc, "enemy"); }

// Bears the name that Fight::AddState tests for, so AddState leaves its states alone.
BattleUnit PracticeDummy() {
  return EnemyFighter({.Name = std::string(kPracticeDummy),
                       .Rarity = "orange",
                       .Level = 99,
                       .Hp = 99'999'999,
                       .Mp = 99'999'999,
                       .Attack = 1,
                       .Defend = 999'999'999,
                       .Speed = 10,
                       .Crit = 0.01,
                       .Critdemage = 1.25});
}

PillStock DrawPills(Draws& draws, int level, bool isArena) {
  if (isArena && level >= kArenaLevelWithoutPills) return {};
  for (const PillRow& row : kPills) {
    if (level >= row.fromLevel) return {.hpmed = Draw(draws, row.hp), .mpmed = Draw(draws, row.mp)};
  }
  // Below level 5 the count is fixed, without a draw: none up to level 2, one of each at 3, two at
  // 4.
  const int count = std::max(level, 2) - 2;
  return {.hpmed = {"小还丹", count}, .mpmed = {"承气饮", count}};
}

void WearOff(Character& hero) {
  for (std::size_t state = 0; state < hero.State.size(); ++state) {
    hero.State[state].Level -= state < kFoodStates ? 2 : 1;
  }
}

}  // namespace vantrell
