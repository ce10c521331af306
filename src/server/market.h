#pragma once

#include "server/database.h"

namespace vantrell::server {

/// The ids of the listings that the market shows, at most `limit`, newest first. Each address
/// that listed takes its turn, and within an address each seller in turn, each seller's newest
/// first: so however many accounts a few addresses hold, every seller who lists from an address
/// of their own is shown while no more than `limit` addresses list. A query reads a row for each
/// seller at each address, and of their listings only those that it may show.
Cells MarketShows(Database& database, int limit);

}  // namespace vantrell::server
