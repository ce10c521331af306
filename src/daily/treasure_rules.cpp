/*
 * Decides what a treasure chest holds, from one table row per tier. The amount of money and the
 * numbers of equipment and item cards are drawn first; then each card is drawn from a pool,
 * equipment by the hero's level and items by rarity and kind. The pools are not used up by
 * drawing, so one chest can hold the same thing twice.
 */
#include "daily/treasure_rules.h"

#include <algorithm>

#include "platform/text.h"

namespace vantrell {
namespace {

struct Tier {
  int leastMoney, mostMoney;
  int leastPieces, mostPieces;
  // Gives the number of item cards. Where ranges are nested, the inner draw sets the outer bound,
  // which favours low counts.
  int (*itemCards)(Draws&);
  // Cumulative bounds, which must ascend because DrawTreasure searches them with upper_bound.
  std::array<float, 5> rarityBelow;  // of a piece, from white to red; orange takes the rest
  std::array<std::string_view, 2> fixedItems;
  int firstRarity, lastRarity;  // of the items, as indices into `Rarity`
  bool allIdleCards;            // otherwise only the rarest, and those by chance
};

constexpr Tier kTiers[] = {
    {500,
     1999,
     1,
     2,
     [](Draws& d) { return d.Range(3, d.Range(3, 7)); },
     {0.4f, 0.75f, 0.85f, 0.92f, 0.97f},
     {"挂机加速卡"},
     0,
     3,
     false},
    {2500,
     7999,
     2,
     4,
     [](Draws& d) { return d.Range(5, d.Range(6, 9)); },
     {0.25f, 0.55f, 0.72f, 0.84f, 0.93f},
     {"挂机完成卡", "改名卡"},
     1,
     4,
     false},
    {10'000,
     29'999,
     4,
     6,
     [](Draws& d) { return d.Range(6, 11); },
     {0, 0, 0.3f, 0.6f, 0.85f},
     {"改名卡"},
     1,
     5,
     true},
};

constexpr std::string_view kItemKinds[] = {"丹药", "食物", "材料"};
constexpr float kIdleCardChance = 0.3f;
constexpr int kLevelWindow = 10;

bool EntersPool(const Item& item, const Tier& tier, Draws& draws) {
  // A rarity that is not in the list gets the index past its end, which is above any lastRarity,
  // so the item is refused.
  const auto rarity = std::ranges::find(Rarity, item.Rarity) - Rarity.begin();
  if (rarity < tier.firstRarity || rarity > tier.lastRarity) return false;
  if (Contains(item.Name, "挂机")) {
    return tier.allIdleCards || (rarity == tier.lastRarity && draws.Chance(kIdleCardChance));
  }
  // Strictly above firstRarity: in the top tier, index 1 admits idle cards only, and other items
  // start at 2.
  return rarity > tier.firstRarity && std::ranges::count(kItemKinds, item.Kind) > 0;
}

// For tier 0, `low` is 2 and `high` is 4, so the last bound is 2 or 3 and the count 1 or 2, upper
// bounds being left out.
int DrawItemCount(int tier, Draws& draws) {
  const int low = draws.Range(2, tier + 3);
  const int high = draws.Range(4, tier + 5);
  return draws.Range(1, draws.Range(low, high));
}

}  // namespace

std::vector<const Equip*> TreasureEquipPool(const GameData& gameData, int heroLevel) {
  std::vector<const Equip*> pool;
  for (const Equip& piece : gameData.Equip) {
    // Both ends count: a hero of level 25 gets pieces from 15 to 35.
    if (std::abs(piece.Level - heroLevel) <= kLevelWindow) pool.push_back(&piece);
  }
  return pool;
}

std::vector<std::string> TreasureItemPool(const GameData& gameData, int tier, Draws& draws) {
  std::vector<std::string> pool;
  for (const std::string_view name : kTiers[tier].fixedItems) {
    // A tier with a single fixed name leaves the second one empty.
    if (!name.empty()) pool.emplace_back(name);
  }
  for (const Item& item : gameData.Item) {
    if (EntersPool(item, kTiers[tier], draws)) pool.push_back(item.Name);
  }
  return pool;
}

std::vector<Reward> DrawTreasure(const GameData& gameData, int tier, int heroLevel, Draws& draws) {
  const Tier& odds = kTiers[tier];
  std::vector<Reward> finds = {
      {.kind = kRewardMoney, .num = draws.Range(odds.leastMoney, odds.mostMoney + 1)}};
  const int pieceCards = draws.Range(odds.leastPieces, odds.mostPieces + 1);
  const int itemCards = odds.itemCards(draws);

  const auto pieces = TreasureEquipPool(gameData, heroLevel);
  // No piece may be near the hero's level; the chest then simply has no equipment.
  for (int i = 0; i < pieceCards && !pieces.empty(); ++i) {
    // In the top tier 0.2 gives index 2, and so does 0, since upper_bound passes equal bounds; 0.9
    // lies beyond them all and gives 5.
    const auto rarity =
        std::ranges::upper_bound(odds.rarityBelow, draws.Fraction()) - odds.rarityBelow.begin();
    finds.push_back({kRewardEquip, draws.Pick(pieces)->Name, std::string(Rarity[rarity])});
  }
  const auto items = TreasureItemPool(gameData, tier, draws);
  for (int i = 0; i < itemCards; ++i) {
    const std::string& name = draws.Pick(items);
    finds.push_back({.kind = kRewardItem, .name = name, .num = DrawItemCount(tier, draws)});
  }
  return finds;
}

void ListTreasureNeeds(Needs& needs) {
  for (const Tier& tier : kTiers) needs.AddAll(Needs::kItem, tier.fixedItems);
}

}  // namespace vantrell
