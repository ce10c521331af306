#pragma once

#include <string_view>

#include "core/character.h"
#include "core/needs.h"
#include "platform/draws.h"

// What food, tea, wine and rare herbs do to the hero.
namespace vantrell {

/// Applies the effect of that name, if it has one. Takes no item.
void Consume(std::string_view name, Character& hero, Draws& draws);

void ListConsumables(Needs& needs);

}  // namespace vantrell
