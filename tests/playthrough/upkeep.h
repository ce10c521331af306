#pragma once

#include "playthrough/session.h"

namespace vantrell::playthrough {

/// Takes the levels that are due, spends skill points, wears the best pieces and takes new skills
/// into battle. It goes nowhere.
void Tidy(Session& session);

/// Eats until HP and MP are at `share` of their limits, and goes for more food when it runs out.
void Recover(Session& session, double share);

/// Everything that a careful player does before a battle that may end the game.
void GetReady(Session& session);

/// Spends points on that manual until it is finished. It is a `Setback` when they run out.
void Study(Session& session, std::string_view manual);

}  // namespace vantrell::playthrough
