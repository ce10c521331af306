#pragma once

#include <string>

#include "server/database.h"
#include "wire/wire.h"

// The operations on rows, each on behalf of the session with that token. What the tables' rules do
// not allow throws a `wire::Refusal` and changes nothing.
namespace vantrell::server {

wire::Rows Query(Database& database, const std::string& token, const wire::Request& request);
/// Gives the new row's id and creation time. `peer` is the caller's address, as sign-ups count it.
wire::Rows Create(Database& database, const std::string& token, const wire::Request& request,
                  const std::string& peer);
wire::Rows Update(Database& database, const std::string& token, const wire::Request& request);
wire::Rows Delete(Database& database, const std::string& token, const wire::Request& request);
/// Gives the file's reference. An account keeps this file, and the one that its row refers to.
wire::Rows Upload(Database& database, const std::string& token, std::string_view bytes);

/// A user row with its private columns.
wire::Row OwnUserRow(Database& database, const std::string& id);

}  // namespace vantrell::server
