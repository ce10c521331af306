#pragma once

#include "playthrough/session.h"

namespace vantrell::playthrough {

/// Comes to hold `count` of an item: buys, hunts, steals, fishes, gathers or cooks it.
void Obtain(Session& session, std::string_view item, int count);

/// Buys up to `count` of an item, as far as half of the purse goes.
void StockUp(Session& session, std::string_view item, int count);

/// It is a `Setback` when the hero has less.
void RequireMoney(const Session& session, int money);

void Give(Session& session, std::string_view person, std::string_view gift);

/// Gives presents until someone's favour is at least that.
void Befriend(Session& session, std::string_view person, int favour);

/// Picks pockets until the hero's good is at most that.
void Misbehave(Session& session, int good);

/// Fights one group of that enemy.
void Hunt(Session& session, std::string_view foe);

}  // namespace vantrell::playthrough
