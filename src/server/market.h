#pragma once

#include "server/database.h"

namespace vantrell::server {

/// The ids of the listings that the market shows, at most `limit`, newest first. Each address
/// that listed takes its turn, and within an address each seller in turn, each seller's newest
/// first: so however many accounts a few addresses hold, every seller who lists from an address
/// of their own is shown while no more than `limit` addresses list. A query costs about as many
/// looks into one index as there are sellers, however many listings each holds.
Cells MarketShows(Database& database, int limit);

}  // namespace vantrell::server
