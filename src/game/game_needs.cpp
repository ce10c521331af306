#include "game/game_manager.h"

namespace vantrell {

void GameManager::ListNeeds(Needs& needs) {
  Travel::ListNeeds(needs);
  NewGame::ListNeeds(needs);
}

}  // namespace vantrell
