#pragma once

#include "core/core.h"

// Which pieces the hero wears. An index is one into `SaveData::Equip`.
namespace vantrell {

bool IsWorn(const Character& hero, int index);
/// The worn piece of that kind, or null.
const Equip* WornPiece(const SaveData& save, std::string_view kind);

/// Puts the piece on, or toasts why not.
void EquipUse(Core& core, int index);
/// Takes a worn piece off.
void EquipUnUse(SaveData& save, int index);

/// Takes a piece out of the save, and off the hero if it is worn. The other worn pieces keep
/// pointing at the same records. Every removal must go through here.
Equip RemovePiece(SaveData& save, int index);

/// The piece's tag, given to it now unless it has one.
std::uint64_t TagOf(Equip& piece);
/// The index of the piece with that tag; -1 when it has left the save.
int FindTagged(const SaveData& save, std::uint64_t tag);

}  // namespace vantrell
