#pragma once

#include "core/roots.h"

namespace vantrell {

/// Brings a game that was read from a slot up to date with the catalogue, keeping the player's
/// progress, and adds what slots of older versions lack.
void Rebind(SaveData& game, const GameData& catalogue);

/// Throws a `FileError` when the rules would stumble over the game: they trust its indices and
/// the lengths of its tables.
void CheckPlayable(const SaveData& game);

}  // namespace vantrell
