#pragma once

#include "support/game_test.h"
#include "support/talking.h"

namespace vantrell {

/// Chooses a person's talk option and reads its scene, up to a menu or the end.
inline std::string Visit(Player& player, std::string_view person, std::string_view option) {
  TalkTo(player, person, option);
  return player.Skip();
}

}  // namespace vantrell
