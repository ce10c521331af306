#pragma once

#include <string>
#include <string_view>

#include "core/roots.h"

namespace vantrell {

/// Finds records by name, answers questions about the game and colours names. Changes nothing.
/// A name that is not there gives -1, false, 0 or the bare name.
class Lookups {
 public:
  Lookups(const GameData& gameData, const SaveData& saveData)
      : gameData(gameData), saveData(saveData) {}

  // In the catalogue.
  int WhatItem(std::string_view name) const { return LastIndex(gameData.Item, name); }
  int WhatEquip(std::string_view name) const { return LastIndex(gameData.Equip, name); }
  int WhatBook(std::string_view name) const { return LastIndex(gameData.Book, name); }
  int WhatSkill(std::string_view name) const { return LastIndex(gameData.Skill, name); }
  // In the running game.
  int WhatNpc(std::string_view name) const { return LastIndex(saveData.Npc, name); }
  int WhatMission(std::string_view name) const { return LastIndex(saveData.Mission, name); }

  /// Some one stack holds at least `count`.
  bool ItemCheck(std::string_view name, int count) const;
  /// The count of the last stack.
  int ItemNum(std::string_view name) const;
  bool BookCheck(std::string_view name) const { return FindLast(saveData.Book, name); }
  bool SkillCheck(std::string_view name) const { return FindLast(saveData.Skill, name); }
  /// Fully studied.
  bool BookLevel(std::string_view name) const;
  /// Fully trained.
  bool SkillLevel(std::string_view name) const;
  bool FeelingCheck(std::string_view name, int least) const;
  /// At that step or a later one, whatever its state.
  bool IsMissStep(std::string_view name, int step) const;
  /// In progress, at exactly that step.
  bool IsMissStepOnly(std::string_view name, int step) const;
  bool IsMissComplete(std::string_view name) const;
  /// In progress or completed.
  bool IsMissAccept(std::string_view name) const;

  // A name in its rarity colour: an item's, an owned piece's, a skill's, a manual's.
  std::string ciname(std::string_view name) const;
  std::string cename(int index) const;
  std::string csname(std::string_view name) const;
  std::string cbname(std::string_view name) const;

 private:
  const GameData& gameData;
  const SaveData& saveData;
};

/// The rarity of the last record of that name; empty when there is none.
template <class Records>
std::string RarityOf(const Records& records, std::string_view name) {
  const auto* record = FindLast(records, name);
  return record ? record->Rarity : std::string();
}

/// The resource name of a person's portrait. All stewards share one.
std::string NpcIcon(std::string_view name);

}  // namespace vantrell
