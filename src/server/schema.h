#pragma once

#include "server/database.h"

namespace vantrell::server {

/// Creates the tables, or brings them up to this version. Any number of instances may call it at
/// once. Throws a `DatabaseError` for a database that a later version has written.
void Migrate(Database& database);

}  // namespace vantrell::server
