#pragma once

#include <string_view>

#include "support/player.h"

namespace vantrell {

/// Puts the hero where `person` stands, at no cost in time, and taps their "互动". The home screen
/// or an interaction panel must be on top.
void Approach(Player& player, std::string_view person);

/// Approaches `person` and taps the talk option that shows `option`. Its scene is left to be read.
void TalkTo(Player& player, std::string_view person, std::string_view option);

}  // namespace vantrell
