#pragma once

#include <set>

#include "battle/battle.h"
#include "core/save_slots.h"
#include "inventory/offers.h"
#include "inventory/rewards.h"
#include "online/journal.h"

namespace vantrell {

inline constexpr int kDungeonTiers = 9;

BattleTerms DungeonTerms(int tier);
/// The templates that a tier's reward cards are drawn from.
std::vector<const Equip*> DungeonPool(const GameData& catalogue, int tier);
/// The cards of one victory, all of one rarity.
std::vector<Reward> DrawDungeonCards(const GameData& catalogue, int tier, Draws& draws);

/// A ladder of fixed battles that cost the account's energy, and pay points, coins and equipment.
///
/// The energy that a battle costs, and what a victory pays into the record, are kept on the device
/// until the backend has them, and sent again when the dungeon next opens.
class Dungeon {
 public:
  Dungeon(Core& core, Calls& calls, Account& account, Battle& battle, Rewards& rewards,
          SaveSlots& saves);
  static void ListNeeds(Needs& needs);

  void FubenOpen();

 private:
  void FubenChoose(int tier);
  void FubenReward(const DungeonVictory& victory);
  void ShowEnergy();
  void DefinePayments();

  Core& core;
  Calls& calls;
  Account& account;
  Battle& battle;
  Rewards& rewards;
  SaveSlots& saves;
  OffersPanel PanelFuben;
  std::set<int> awaited;  // the numbers of the victories' pieces that have not arrived yet
  /// What battles cost and victories pay, each a change of the record under its key.
  Journal payments{core, calls, account, "dungeon"};
};

}  // namespace vantrell
