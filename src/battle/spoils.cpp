/*
 * Decides what beaten enemies yield. BattleReward takes the enemies one by one, moves bounties on,
 * collects the names of dropped items and may teach a skill; it leaves handing out the drops to
 * its caller. DrawEarnings and DrawDungeonPay draw amounts and grant nothing. ListSpoils walks the
 * drop and teacher tables to declare the people, items and skills they name.
 */
#include "battle/spoils.h"

#include "inventory/vouchers.h"
#include "platform/text.h"
#include "world/story_bridge.h"

namespace vantrell {
namespace {

/// Chance tables of items. A draw beyond the last band gives nothing.
using Drops = std::vector<Band<std::string_view>>;

// Rows run from the highest level down and the first that fits is used, so a new row must keep
// that order. Each number in a table is the upper edge of its band, so an item's chance is the
// distance from the edge before it: in the row from 21, the band from 0.3 to 0.36 is a 6% chance
// of 较好的生铁.
struct MaterialRow {
  int fromLevel;
  Drops drops;
};

// clang-format off
const MaterialRow kMaterials[] = {
    {41, {{0.1f, "普通的布料"}, {0.2f, "普通的生铁"}, {0.35f, "较好的布料"}, {0.5f, "较好的生铁"},
          {0.58f, "高级的布料"}, {0.76f, "高级的生铁"}, {0.8f, "优质的布料"}, {0.84f, "优质的生铁"},
          {0.865f, "完美的布料"}, {0.89f, "完美的生铁"}}},
    {31, {{0.2f, "普通的布料"}, {0.4f, "普通的生铁"}, {0.5f, "较好的布料"}, {0.6f, "较好的生铁"},
          {0.65f, "高级的布料"}, {0.7f, "高级的生铁"}, {0.715f, "优质的布料"}, {0.73f, "优质的生铁"},
          {0.74f, "完美的布料"}, {0.75f, "完美的生铁"}}},
    {21, {{0.12f, "普通的布料"}, {0.24f, "普通的生铁"}, {0.3f, "较好的布料"}, {0.36f, "较好的生铁"},
          {0.53f, "劣质的布料"}, {0.8f, "劣质的生铁"}}},
    {11, {{0.2f, "劣质的布料"}, {0.4f, "劣质的生铁"}, {0.48f, "普通的布料"}, {0.56f, "普通的生铁"}}},
    {0,  {{0.15f, "劣质的布料"}, {0.3f, "劣质的生铁"}, {0.35f, "普通的布料"}, {0.4f, "普通的生铁"}}},
};
// clang-format on

struct NamedDrop {
  std::string_view Name;
  // Dropped whatever the draw says; empty when there is no such item.
  std::string_view always;
  Drops drops;
};

const NamedDrop kNamedDrops[] = {
    {"黑虎", "", {{0.15f, "黑虎皮"}, {0.2f, "货物"}}},
    {"黑虎王", "黑虎皮", {{0.3f, "货物"}}},
    {"强盗", "", {{0.05f, "强盗令牌"}, {0.15f, "货物"}}},
    {"强盗王", "强盗令牌", {{0.35f, "货物"}}},
    {"幼年野猪", "", {{0.5f, "野猪牙"}, {0.51f, "货物"}}},
    {"成年野猪", "", {{0.8f, "野猪牙"}, {0.85f, "货物"}}},
    {"野猪王", "野猪牙", {{0.25f, "货物"}}},
    {"飞龙寨主", "", {{0.4f, "货物"}}},
};

struct Teacher {
  std::string_view Name;
  std::string_view skill;
  std::string_view line;
};

constexpr Teacher kTeachers[] = {
    {"仇语", "独孤九剑", "不是吧，这么厉害？那送你本武功吧，下次别再打我啦。"},
    {"澜霞", "降龙十八掌", "我擦，你作弊了吧？行行行，这本武功给你，下次别再作弊啦！"},
};

/// The bounds of the part of the experience that goes by rarity.
struct Worth {
  std::string_view Name;
  int least;
  float mostPerLevel;
};

constexpr Worth kWorths[] = {{"white", 0, 1.6f},  {"lime", 0, 2.8f}, {"cyan", 1, 5.5f},
                             {"purple", 2, 7.5f}, {"red", 4, 10},    {"orange", 7, 15}};

void Roll(const Drops& drops, float draw, std::vector<std::string>& dropped) {
  // BandOf is asked only for draws that fall inside the table. Reading back() needs at least one
  // band.
  if (draw < drops.back().below) dropped.emplace_back(BandOf(drops, draw));
}

// Runs once per enemy, so three beaten enemies of one name move a matching bounty by three.
void AdvanceBounties(SaveData& saveData, const BattleUnit& enemy) {
  for (Mission& bounty : saveData.Xuanshang) {
    if (bounty.State == Mission::kInProgress && bounty.Name == enemy.m_name)
      bounty.Step = Sum(bounty.Step, 1);
  }
}

void DropMaterial(Core& core, const BattleUnit& enemy, std::vector<std::string>& dropped) {
  // Drawn before the checks, so an enemy that drops no material still uses up a draw. Moving it
  // below them would shift the draws that follow.
  const float draw = core.draws.Fraction();
  const Npc* npc = FindLast(core.saveData.Npc, enemy.m_name);
  if (!npc || npc->Kind != "敌人") return;
  for (const MaterialRow& row : kMaterials) {
    if (enemy.m_level >= row.fromLevel) return Roll(row.drops, draw, dropped);
  }
}

void DropNamed(Draws& draws, const BattleUnit& enemy, std::vector<std::string>& dropped) {
  const float draw = draws.Fraction();
  const NamedDrop* named = FindLast(kNamedDrops, enemy.m_name);
  if (!named) return;
  if (!named->always.empty()) dropped.emplace_back(named->always);
  Roll(named->drops, draw, dropped);
}

void Teach(Core& core, const BattleUnit& enemy) {
  const Teacher* teacher = FindLast(kTeachers, enemy.m_name);
  // A skill that is already known is not taught again, and the dialog is skipped with it.
  if (!teacher || core.lookups.SkillCheck(teacher->skill)) return;
  GongJuDialog(core, enemy.m_name, std::string(teacher->line));
  core.grants.AddSkill(teacher->skill);
}

void DropIdleCard(Core& core, const BattleUnit& enemy, std::vector<std::string>& dropped) {
  for (const Item& item : core.gameData.Item) {
    // The card's name without kIdleCard must be the enemy's name. Chance comes last, so only a
    // matching card uses up a draw.
    if (IsIdleCard(item) && ReplaceAll(item.Name, kIdleCard, "") == enemy.m_name &&
        core.draws.Chance(0.03f)) {
      dropped.push_back(item.Name);
    }
  }
}

}  // namespace

// A name appears once for each time it dropped, so the caller can grant one apiece.
std::vector<std::string> BattleReward(Core& core, std::span<const BattleUnit> enemies) {
  std::vector<std::string> dropped;
  for (const BattleUnit& enemy : enemies) {
    AdvanceBounties(core.saveData, enemy);
    DropMaterial(core, enemy, dropped);
    DropNamed(core.draws, enemy, dropped);
    Teach(core, enemy);
    DropIdleCard(core, enemy, dropped);
  }
  return dropped;
}

Earnings DrawEarnings(Draws& draws, std::span<const BattleUnit> enemies, bool inDungeon) {
  Earnings earnings;
  for (const BattleUnit& enemy : enemies) {
    // An unknown rarity counts as the lowest.
    Worth worth = kWorths[std::max(LastIndex(kWorths, enemy.m_rarity), 0)];
    // The row was copied into worth, so this raise does not reach kWorths.
    if (inDungeon) {
      worth.least += 2;
      worth.mostPerLevel += 5;
    }
    const int level = enemy.m_level;
    // At level 10, money is drawn between 11 and 33, and experience starts from a fixed 55 before
    // its two draws.
    earnings.money += draws.Range(Sum(level, 1), Product(Sum(level, 1), 3));
    earnings.experience += Product(Sum(level, 1), 5);
    // A purple enemy of level 10 has bounds of 2 and 75 here, or 4 and 125 in a dungeon.
    earnings.experience +=
        draws.Range(worth.least, Truncate(worth.mostPerLevel * static_cast<float>(level)));
    earnings.experience += draws.Range(0, 5);
  }
  return earnings;
}

int DrawDungeonPay(Draws& draws, int tier) {
  const int rank = tier + 1;
  // Tier 2 has rank 3, so the bounds are 3 and 9 plus the inner draw. That draw keeps the upper
  // bound above the lower even at tier 0, where both would otherwise be 1.
  return draws.Range(rank, rank * rank + draws.Range(1, 4));
}

void ListSpoils(Needs& needs) {
  const auto addItems = [&needs](const Drops& drops) {
    for (const auto& band : drops) needs.Add(Needs::kItem, band.value);
  };
  for (const MaterialRow& row : kMaterials) addItems(row.drops);
  for (const NamedDrop& named : kNamedDrops) {
    needs.Add(Needs::kPerson, named.Name);
    needs.Add(Needs::kItem, named.always);
    addItems(named.drops);
  }
  for (const Teacher& teacher : kTeachers) {
    needs.Add(Needs::kPerson, teacher.Name);
    needs.Add(Needs::kSkill, teacher.skill);
  }
}

}  // namespace vantrell
