#pragma once

#include "support/game_test.h"

namespace vantrell {

/// Plays the scene behind a talk option, up to its menu or its end.
inline std::string Visit(Player& player, const std::string& option) {
  player.GameCore().story.BroadcastFlowMessage(option);
  player.Wait(0);
  return player.Skip();
}

}  // namespace vantrell
