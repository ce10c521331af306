#pragma once

#include <string_view>

#include "server/accounts.h"
#include "server/database.h"
#include "server/tables.h"
#include "wire/wire.h"

// The changes that requests make to their caller's record: counts added where the server holds
// them, and scores added to its list. What is not allowed throws a `wire::Refusal`.
namespace vantrell::server {

/// Which requests may move the caller's record: a listing, a purchase, a collected mail and a
/// change of the record itself.
void CheckChange(std::string_view operation, const Table& table, const wire::Row& change);

/// The change's "renew" names the day of the device that sends it, as "MM/DD/YYYY": a record
/// whose date is older takes the day's allowances first.
inline constexpr std::string_view kRenewal = "renew";

/// The change without its renewal: what it adds.
wire::Row Amounts(const wire::Row& change);

/// Renews the caller's record first, where the change names a day later than the record's, in a
/// transaction of its own: the device has called on that day, whatever becomes of its request,
/// and a refused one learns from the record why.
void RenewFor(Database& database, const Caller& caller, const wire::Row& change);

/// Adds the change to the caller's record. Each count is added in the statement that reads it, so
/// that the changes of two devices at once both count. A change that would take a count below
/// nothing, or beyond the largest, is refused, and so with it is all that its request did.
void ChangeRecord(Database& database, const Caller& caller, const wire::Row& change);

}  // namespace vantrell::server
