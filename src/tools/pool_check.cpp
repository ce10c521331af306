/*
 * Calls the rules' pool functions over their ranges of kind, level, band, rarity and tier, and
 * reports those that come back empty. Pools that depend on the hero's level are tried from level 1
 * up to and including `kHeroLevel.most`. The findings go into the shared `Report`, and an empty
 * pool does not stop the checks after it.
 */
#include "tools/pool_check.h"

#include <fmt/ranges.h>

#include "daily/bounties.h"
#include "daily/forge.h"
#include "daily/idle_training.h"
#include "daily/rumours.h"
#include "daily/treasure_rules.h"
#include "inventory/card_generator.h"
#include "inventory/item_use.h"
#include "inventory/vouchers.h"
#include "online/dungeon.h"
#include "online/gear_exchange.h"

namespace vantrell {
namespace {

void ExpectSome(std::string_view subject, const auto& pool, Report& report) {
  if (pool.empty()) report.Add(subject, "nothing to draw");
}

/// Reports, in one line, every hero level at which `poolAt` gives nothing.
void ExpectAtEveryLevel(std::string_view subject, const auto& poolAt, Report& report) {
  // Levels are gathered before reporting, so a pool that is empty at levels 3 and 7 gives a single
  // fault ending in "level 3 7".
  std::vector<int> bare;
  for (int level = 1; level <= kHeroLevel.most; ++level) {
    if (poolAt(level).empty()) bare.push_back(level);
  }
  if (!bare.empty()) report.Add(subject, "nothing to draw at level {}", fmt::join(bare, " "));
}

}  // namespace

void CheckPools(const GameData& catalogue, Report& report) {
  for (int kind = 0; kind < kCardKinds; ++kind) {
    // The lambda fixes the catalogue and the kind, leaving the level as the one argument that the
    // helper varies. It is used only during this call, so capturing the loop variable by reference
    // is sound.
    ExpectAtEveryLevel(
        fmt::format("card pack {}", kind),
        [&](int level) { return CardCandidates(catalogue, kind, level); }, report);
  }
  ExpectAtEveryLevel(
      "bounties", [&](int level) { return BountyTargets(catalogue, level); }, report);
  ExpectAtEveryLevel(
      "treasure hunts", [&](int level) { return TreasureEquipPool(catalogue, level); }, report);
  for (int band = 0; band < kForgingBands; ++band) {
    ExpectSome(fmt::format("weapon forging, band {}", band), ForgingPool(catalogue, kWeapons, band),
               report);
    ExpectSome(fmt::format("clothing forging, band {}", band),
               ForgingPool(catalogue, kClothing, band), report);
  }
  for (const std::string_view rarity : Rarity) {
    ExpectSome(fmt::format("{} rumours", rarity), RumourPool(catalogue, rarity), report);
  }
  for (int tier = 0; tier < kDungeonTiers; ++tier) {
    ExpectSome(fmt::format("dungeon tier {}", tier), DungeonPool(catalogue, tier), report);
  }
  ExpectSome("gear exchange", GearOffers(catalogue), report);
  ExpectSome("parcels", ParcelCandidates(catalogue), report);
  for (const Item& item : catalogue.Item) {
    // Idle cards are no pool, but one whose experience cannot be worked out would give nothing
    // when used, so it is reported under its own name.
    if (IsIdleCard(item) && !IdleCardExp(item)) {
      report.Add(item.Name, "its effect names no experience");
    }
  }
}

}  // namespace vantrell
