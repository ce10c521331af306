#include "game/game_manager.h"

namespace vantrell {

void GameManager::ListNeeds(Needs& needs) {
  Travel::ListNeeds(needs);
  NewGame::ListNeeds(needs);

  // Daily life
  Bounties::ListNeeds(needs);
  DayRollover::ListNeeds(needs);
}

}  // namespace vantrell
