#pragma once

#include "server/database.h"
#include "server/exchange.h"

// The page that the link in a reset mail opens.
namespace vantrell::server {

/// Opening it uses nothing up: mail programs open links by themselves.
Reply ShowResetPage(Database& database, const Call& call);
Reply SubmitResetPage(Database& database, const Call& call);

}  // namespace vantrell::server
