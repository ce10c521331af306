#pragma once

#include "playthrough/session.h"

namespace vantrell::playthrough {

/// Casts, and reels in as soon as the water stirs.
void FishOnce(Session& session);

/// Plays one game of herb cards, remembering each card that has been turned.
void GatherOnce(Session& session, std::string_view difficulty);

/// Gets the ingredients and makes one attempt at a dish.
void Cook(Session& session, std::string_view dish);

/// Spars with the practice dummy until the skill is fully trained.
void Practise(Session& session, std::string_view skill);

/// Earns one of the board's bounties, or else just fights the strongest enemy that is safe.
void HuntBounty(Session& session);

}  // namespace vantrell::playthrough
