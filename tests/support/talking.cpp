/*
 * Takes a test's hero to a person by way of the saved map, then taps through to a talk option.
 */
#include "support/talking.h"

#include "game/game_manager.h"

namespace vantrell {

void Approach(Player& player, std::string_view person) {
  if (player.TopPanel() == "world/Interaction") player.Tap("close");
  // When several places list the person, the first in saved order is used.
  for (const Map& place : player.GameCore().saveData.Map) {
    if (std::ranges::count(place.Content, person) == 0) continue;
    player.Game().travel.MapConfim(place.Name);
    player.Wait(0);
    return player.Tap("互动", ShownName(person));
  }
  throw PlayError(fmt::format("{} stands nowhere", person));
}

void TalkTo(Player& player, std::string_view person, std::string_view option) {
  Approach(player, person);
  player.Tap("对话");
  player.Tap(option);
}

}  // namespace vantrell
