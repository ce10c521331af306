#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "platform/draws.h"

// How a catalogue template and a rarity become a piece with values of its own.
namespace vantrell {

struct EquipSlot {
  std::string_view Name;       // an `Equip::Kind`
  std::vector<int> _inherent;  // attribute ids, in the order of a template's `Innum`
  std::vector<int> seed;       // the ids that additional attributes are drawn from
};

/// The six slots, in the order in which they are shown.
std::span<const EquipSlot> EquipSlots();

/// The constants in which the ways of generating a piece differ.
struct GeneratorTuning {
  float purpleM;
  float sizeLow, sizeHigh;    // added to m: the first factor of an additional value
  float gradeLow;             // added to s: its second factor
  float speedLow, speedHigh;  // added to s and to M: the factor of additional speed
};

/// Whether the template has a known slot and a base value for each of its inherent attributes.
bool CanGenerate(const Equip& pattern);

/// `pattern` must pass `CanGenerate`.
Equip GeneratePiece(const Equip& pattern, std::string_view rarity, const GeneratorTuning& tuning,
                    Draws& draws);

/// Such as "攻击"; empty for an unknown id.
std::string_view AttributeName(int kind);
/// Such as "攻击+12.35".
std::string Line(int kind, double value);
/// What an attribute adds to a piece's score.
double AddScore(int kind, double value);
/// The rarity's display word, in its colour.
std::string ChRarity(std::string_view rarity);
/// The text of the card that shows a new piece.
std::string CardText(const Equip& piece);

}  // namespace vantrell
