/*
 * Chooses and creates the piece behind a turned card. The card kind fixes armour or weapon and the
 * odds of each rarity, while the hero's level sets a window of piece levels. Candidates are
 * pointers into the catalogue, and the generated piece is stored in the save before the card shows
 * it.
 */
#include "inventory/card_generator.h"

#include <algorithm>
#include <cstdlib>

#include "inventory/equipment_rules.h"
#include "platform/log.h"

namespace vantrell {
namespace {

constexpr GeneratorTuning kDrawn{.purpleM = 3.2f,
                                 .sizeLow = 5,
                                 .sizeHigh = 10,
                                 .gradeLow = 0.8f,
                                 .speedLow = 0.8f,
                                 .speedHigh = 0};

using Odds = Band<std::string_view>;
// The numbers are running totals, so each chance is the step from the one before: here 30% white,
// 40% lime and 30% cyan. They must ascend and end at 1.
constexpr Odds kPlainOdds[] = {{0.3f, "white"}, {0.7f, "lime"}, {1, "cyan"}};
constexpr Odds kFineOdds[] = {{0.1f, "white"},  {0.25f, "lime"}, {0.45f, "cyan"},
                              {0.7f, "purple"}, {0.85f, "red"},  {1, "orange"}};
constexpr Odds kBestOdds[] = {{0.3f, "purple"}, {0.65f, "red"}, {1, "orange"}};
constexpr std::span<const Odds> kOdds[] = {kPlainOdds, kFineOdds, kBestOdds};

// `kOdds` has three rows, so kinds 0 to 2 are armour and 3 to 5 weapons.
bool DrawsWeapons(int cardkind) { return cardkind >= std::ssize(kOdds); }

/// The levels within `reach` of `middle`.
struct Window {
  int middle;
  int reach;

  int DistanceTo(const Equip* piece) const { return std::abs(piece->Level - middle); }
};

// Below 60 the window follows the hero, both ends included: level 45 takes pieces from 35 to 55.
// From 60 on it stands still at exactly level 60 for weapons and 50 for armour.
Window WindowFor(int cardkind, int heroLevel) {
  if (heroLevel < 60) return {heroLevel, 10};
  return {DrawsWeapons(cardkind) ? 60 : 50, 0};
}

/// Whatever that kind of card can hold, at any level.
std::vector<const Equip*> Pool(const GameData& catalogue, int cardkind) {
  std::vector<const Equip*> pool;
  for (const Equip& piece : catalogue.Equip) {
    const bool isWeapon = piece.Kind == "武器";
    // 龙啸枪 is kept out of every pack by name.
    if (piece.Name != "龙啸枪" && isWeapon == DrawsWeapons(cardkind) && CanGenerate(piece)) {
      pool.push_back(&piece);
    }
  }
  return pool;
}

std::vector<const Equip*> Within(Window window, std::vector<const Equip*> pool) {
  std::erase_if(pool, [&](const Equip* piece) { return window.DistanceTo(piece) > window.reach; });
  return pool;
}

}  // namespace

// The window is not widened here, so the result can be empty where `CreateEquipment` would still
// find a piece.
std::vector<const Equip*> CardCandidates(const GameData& catalogue, int cardkind, int heroLevel) {
  return Within(WindowFor(cardkind, heroLevel), Pool(catalogue, cardkind));
}

bool CreateEquipment(Core& core, int cardkind, PieceCard& card) {
  const std::vector<const Equip*> pool = Pool(core.gameData, cardkind);
  // Must come before the search for the nearest piece, as the minimum of an empty range is
  // undefined.
  if (pool.empty()) {
    LogError("CreateEquipment: the catalogue has no piece for card kind {}", cardkind);
    return false;
  }

  Window window = WindowFor(cardkind, core.hero.Level);
  const auto distance = [&](const Equip* piece) { return window.DistanceTo(piece); };
  // Widens the window just enough to reach the nearest piece: with a hero of level 30 and the
  // nearest piece at 45, the reach grows from 10 to 15. `candidates` therefore holds at least one
  // piece for `Pick`.
  window.reach = std::max(window.reach, distance(std::ranges::min(pool, {}, distance)));
  const std::vector<const Equip*> candidates = Within(window, pool);

  const Equip& pattern = *core.draws.Pick(candidates);
  // The remainder gives armour and weapons the same three rows: kinds 1 and 4 both use
  // `kFineOdds`.
  const std::string_view rarity =
      BandOf(kOdds[cardkind % std::ssize(kOdds)], core.draws.Fraction());
  // The card is given the stored piece, not a temporary. That reference holds only until the
  // save's list grows again.
  card.Present(
      core.saveData.Equip.emplace_back(GeneratePiece(pattern, rarity, kDrawn, core.draws)));
  return true;
}

}  // namespace vantrell
