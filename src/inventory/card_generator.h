#pragma once

#include <vector>

#include "inventory/equipment_generator.h"

// The pieces that card packs hold. Card kinds 0 to 2 are armour and 3 to 5 weapons, each from the
// cheapest pack to the dearest.
namespace vantrell {

inline constexpr int kCardKinds = 6;

/// The templates in the level window of a hero of that level, in catalogue order. May be empty.
std::vector<const Equip*> CardCandidates(const GameData& catalogue, int cardkind, int heroLevel);

/// Gives the hero the piece of one turned card, and presents it on `card`. An empty window takes
/// the nearest level. Fails, with a line in the log, only when the catalogue has no such piece.
bool CreateEquipment(Core& core, int cardkind, PieceCard& card);

}  // namespace vantrell
