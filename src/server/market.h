#pragma once

#include "platform/draws.h"
#include "server/database.h"
#include "wire/wire.h"

namespace vantrell::server {

/// The ids of the listings that the market shows, at most `limit`, in their turns. The market is
/// shared between the networks that listed, each network's share between its addresses, and each
/// address's between its sellers; a seller's turns bring their listings newest first. Where a
/// round of turns holds more than the market has room for, `draws` chooses who takes it, anew
/// for each query, and the order of the turns within each round. So however many accounts one
/// provider's addresses hold, and whoever listed last, every seller takes turns. A query reads a
/// row for each seller at each address, and of their listings only those that it may show.
Cells MarketShows(Database& database, int limit, Draws& draws);
/// With a draw of each thread's own.
Cells MarketShows(Database& database, int limit);

/// `rows`, read for the ids that `MarketShows` gave, in its order.
wire::Rows InTurns(wire::Rows rows, const Cells& shown);

}  // namespace vantrell::server
