#pragma once

#include "playthrough/session.h"

namespace vantrell::playthrough {

/// The places from the top of the world down to that place or person, who comes last.
std::vector<std::string> PathTo(const SaveData& save, std::string_view node);

void WalkTo(Session& session, std::string_view place);

/// Walks up to someone and taps one of the things to do with them, such as "交易".
void Approach(Session& session, std::string_view person, std::string_view action);

/// Says `option` to someone, and plays out what comes of it.
void Say(Session& session, std::string_view person, std::string_view option, Answers answers = {});

/// Taps a row of the open list of goods, gifts or loot, and then the action beside it.
void Pick(Session& session, std::string_view item);

/// Steps in and out of a place, which takes an hour each way.
void Loiter(Session& session, std::string_view place);

}  // namespace vantrell::playthrough
