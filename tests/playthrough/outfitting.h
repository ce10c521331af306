#pragma once

#include "playthrough/session.h"

namespace vantrell::playthrough {

/// Takes the day's sign-in gift, if it is still to be had.
void SignIn(Session& session);

/// Spends treasure tickets, forges, buys packs of pieces, and sells what is not worth wearing.
void Outfit(Session& session);

/// Puts idle cards to work, spends completion cards on the best, and claims what is done.
void Idle(Session& session);

}  // namespace vantrell::playthrough
