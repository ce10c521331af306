#pragma once

#include <string>
#include <string_view>

#include "core/feedback.h"
#include "core/roots.h"
#include "platform/signal.h"

namespace vantrell {

/// Gives the hero things and takes them away, and says so. Amounts are signed and never refused;
/// a name that the catalogue lacks is ignored. No open list is refreshed.
class Grants {
 public:
  static constexpr float kEquipSeconds = 0.6f;

  Grants(const GameData& gameData, SaveData& saveData, Feedback& feedback)
      : gameData(gameData), saveData(saveData), feedback(feedback) {}

  void AddItem(std::string_view name, int n);
  void AddMoney(int n);
  void AddFame(int n);
  void AddGood(int n);
  void AddExp(int n);
  void AddFeeling(std::string_view name, int n);
  void AddBook(std::string_view name);
  void AddSkill(std::string_view name);
  /// The piece is generated and arrives `kEquipSeconds` later. Gives the number that
  /// `equipGiven` tells it by, which no other piece has.
  int AddEquip(std::string_view name, std::string_view rarity);

  Signal<std::string, std::string, int> equipWanted;  // name, rarity, number
  Signal<int> equipGiven;    // a piece has arrived: its number, or 0 for one not wanted here
  Signal<int> equipMissing;  // the catalogue has no piece of that name to make: its number

 private:
  const GameData& gameData;
  SaveData& saveData;
  Feedback& feedback;
  int wanted = 0;  // pieces asked for
};

}  // namespace vantrell
