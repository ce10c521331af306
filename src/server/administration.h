#pragma once

#include <span>
#include <string>

#include "server/database.h"

// What an operator may do. Each runs inside the caller's transaction, and throws a
// `wire::Refusal` for what cannot be done.
namespace vantrell::server {

/// The welcome notice, the minimum build and the offers of a new database.
void WriteFirstControls(Database& database);

void SetNotice(Database& database, const std::string& notice);
void SetMinimumBuild(Database& database, int build);
/// Replaces all offers of the treasure house; each is written "WHAT=PRICE".
void SetOffers(Database& database, std::span<const std::string> offers);

enum class Standing { kNormal = 0, kBanned = 1, kMuted = 2 };

/// As the column "isblock" holds it.
inline std::string Stored(Standing standing) { return std::to_string(static_cast<int>(standing)); }

void SetStanding(Database& database, const std::string& account, Standing standing);

/// Adds to a device's incidents, or takes some back, and returns their number.
std::string RecordIncidents(Database& database, const std::string& device, int count);

}  // namespace vantrell::server
