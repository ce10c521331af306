/*
 * Collects into one `Needs` the names that the game's subsystems refer to in code, such as items,
 * pieces, skills and story messages. Each subsystem lists its own, and the same object is handed
 * from one to the next.
 */
#include "game/game_manager.h"

namespace vantrell {

// A subsystem's names reach `needs` only through its call here, so a new `ListNeeds` must be added
// to this list.
void GameManager::ListNeeds(Needs& needs) {
  // World and story
  Travel::ListNeeds(needs);
  Merchants::ListNeeds(needs);
  GiftGiving::ListNeeds(needs);
  Theft::ListNeeds(needs);
  Houses::ListNeeds(needs);
  Talk::ListNeeds(needs);
  EndHandler::ListNeeds(needs);
  LocalServices::ListNeeds(needs);
  NewGame::ListNeeds(needs);

  // Inventory and character
  ItemUser::ListNeeds(needs);
  GiftCodes::ListNeeds(needs);

  // Battle
  Battle::ListNeeds(needs);
  BattleStarters::ListNeeds(needs);
  Arena::ListNeeds(needs);

  // Online services
  TreasureHouse::ListNeeds(needs);
  Dungeon::ListNeeds(needs);
  FameExchange::ListNeeds(needs);
  Videos::ListNeeds(needs);

  // Daily life
  Bounties::ListNeeds(needs);
  DayRollover::ListNeeds(needs);
  Rumours::ListNeeds(needs);
  IdleTraining::ListNeeds(needs);
  SignIn::ListNeeds(needs);
  Forge::ListNeeds(needs);
  Workshops::ListNeeds(needs);
  Casino::ListNeeds(needs);
  HerbCards::ListNeeds(needs);
  Angler::ListNeeds(needs);
  TreasureHunt::ListNeeds(needs);
}

}  // namespace vantrell
