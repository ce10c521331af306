#pragma once

#include <string>
#include <vector>

#include "core/core.h"

namespace vantrell {

/// The index of the last saved person of that name; -1 when there is none.
int HasNpc(const SaveData& saveData, std::string_view name);
/// The index of the last catalogue person of that name; 0, not -1, when there is none.
int GameNpc(const GameData& gameData, std::string_view name);

/// The items of one rarity that a rumour may hand out.
std::vector<const Item*> RumourPool(const GameData& gameData, std::string_view rarity);

/// Gossip that comes true: someone in the world has come by an item, and now carries it.
class Rumours {
 public:
  explicit Rumours(Core& core) : core(core) {}
  static void ListNeeds(Needs& needs);

  /// Has `speaker` tell one of the day's rumours.
  void NewsNew(const std::string& speaker);

 private:
  /// Everyone the hero can reach, once for each place where they are.
  std::vector<Npc*> Receivers() const;

  Core& core;
};

}  // namespace vantrell
