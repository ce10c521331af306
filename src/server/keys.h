#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/accounts.h"
#include "server/database.h"
#include "server/tables.h"
#include "wire/wire.h"

// The keys that let a game send a change again: a repeat is answered what the first one did, and
// does nothing more. What is not allowed throws a `wire::Refusal`.
namespace vantrell::server {

/// Refuses a key that is too long to keep.
void CheckKey(const std::string& key);

/// What a key was first used for: the operation, the row and what was sent.
std::string Digest(std::string_view operation, const wire::Request& request);

/// Stores a create by `store`, which gives its answer, unless an earlier create of the caller's
/// in the table had the same key: then that one's answer is given. It is asked before the ban and
/// before what `store` checks, so that a repeat gets the first answer even where the row would
/// now be refused. The key outlives the row: a mail that is sent again after it was collected and
/// deleted must not pay twice. Without a key, `store` is done every time.
wire::Row CreateOnce(Database& database, const Caller& caller, const Table& table,
                     const std::string& key, const std::string& digest,
                     const std::function<wire::Row()>& store);

/// Whether an earlier update or delete of the caller's in the table had this key. If not, the key
/// is taken for this one, and goes again if the transaction does not carry it out.
bool IsRepeat(Database& database, const Caller& caller, const Table& table, const std::string& key,
              const std::string& digest);

}  // namespace vantrell::server
