/*
 * Keeps the hero's attributes in step with the list of worn indices. Putting a piece on adds its
 * index and raises the values, and taking it off reverses both. Indices shift when a piece leaves
 * the save, so removal renumbers the list, and a tag finds a piece again afterwards.
 */
#include "inventory/wearing.h"

#include <algorithm>

#include "inventory/equipment_rules.h"
#include "inventory/hero_values.h"

namespace vantrell {
namespace {

/// `sign` is 1 to put the piece's attributes on and -1 to take them off.
void ApplyAttributes(Character& hero, const Equip& piece, int sign) {
  const auto apply = [&](const std::vector<int>& ids, const std::vector<double>& values) {
    // Ids and values pair by position up to the shorter list: three ids with two values raise two
    // attributes.
    for (std::size_t i = 0; i < std::min(ids.size(), values.size()); ++i) {
      Raise(hero, AttributeName(ids[i]), sign * values[i]);
    }
  };
  apply(piece.Inherent, piece.Innum);
  apply(piece.Addition, piece.Addnum);
}

bool MeetsRequirements(const Character& hero, const Equip& piece) {
  return std::ranges::all_of(piece.Limit, [&](const LimitNum& limit) {
    // A name for which the hero has no value passes, as the limit is then compared with itself.
    return SkillValue(hero, limit.Name).value_or(limit.Num) >= limit.Num;
  });
}

}  // namespace

bool IsWorn(const Character& hero, int index) { return std::ranges::count(hero.Equip, index) > 0; }

const Equip* WornPiece(const SaveData& save, std::string_view kind) {
  const Equip* found = nullptr;
  for (const int index : save.Character.Equip) {
    if (save.Equip.at(index).Kind == kind) found = &save.Equip[index];
  }
  return found;
}

void EquipUse(Core& core, int index) {
  const Equip& piece = core.saveData.Equip.at(index);
  if (WornPiece(core.saveData, piece.Kind)) return core.feedback.InfoShow("该栏位已有装备！");
  if (piece.Level > core.hero.Level) return core.feedback.InfoShow("等级不足，无法装备！");
  if (!MeetsRequirements(core.hero, piece)) return core.feedback.InfoShow("不满足装备要求！");
  core.hero.Equip.push_back(index);
  ApplyAttributes(core.hero, piece, 1);
}

void EquipUnUse(SaveData& save, int index) {
  // The piece must be worn: its attributes come off whether or not the index was in the list.
  std::erase(save.Character.Equip, index);
  ApplyAttributes(save.Character, save.Equip.at(index), -1);
}

Equip RemovePiece(SaveData& save, int index) {
  // Comes first, while the index still names this piece. The loop then closes the gap: when 3
  // leaves, worn 2 and 5 become 2 and 4.
  if (IsWorn(save.Character, index)) EquipUnUse(save, index);
  for (int& worn : save.Character.Equip) {
    if (worn > index) --worn;
  }
  Equip piece = std::move(save.Equip.at(index));
  save.Equip.erase(save.Equip.begin() + index);
  return piece;
}

std::uint64_t TagOf(Equip& piece) {
  static std::uint64_t last = 0;  // tags are never given twice, in any game of this run
  if (piece.tag == 0) piece.tag = ++last;
  return piece.tag;
}

int FindTagged(const SaveData& save, std::uint64_t tag) {
  // 0 marks a piece without a tag, so a search for it would find the first untagged one.
  if (tag == 0) return -1;
  const auto found = std::ranges::find(save.Equip, tag, &Equip::tag);
  return found == save.Equip.end() ? -1 : static_cast<int>(found - save.Equip.begin());
}

}  // namespace vantrell
