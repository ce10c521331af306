#include "server/keys.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "server/record_changes.h"
#include "server/secrets.h"

namespace vantrell::server {
namespace {

using wire::Code;
using wire::Refusal;

constexpr Column kChangeKey = {"key", {Type::kText, 0, 100}};
// A create's key is kept for good, as its row may be. An update's or a delete's is kept for good in
// a table that keeps keys; elsewhere it only has to outlive the time in which the HTTP client may
// send the request again.
constexpr std::chrono::seconds kKeyLife = std::chrono::days(7);

/// A key that came with another request is no repeat of it. A key kept from before keys were
/// tied to their requests is taken at its word.
void CheckSameRequest(const Cell& stored, const std::string& digest) {
  if (stored && *stored != digest)
    throw Refusal(Code::kKeyReused, "the key was used for another request");
}

/// When an update's or a delete's key may be forgotten, in seconds since 1970.
Cell KeyExpiry(const Table& table) {
  if (table.keepsKeys) return std::nullopt;
  return std::to_string(std::time(nullptr) + kKeyLife.count());
}

/// A create with the same key was stored while this one was under way. This one is undone, and
/// asked again to find that one's outcome.
struct Twin {};

/// The answer of the create that `keyed` (account, table and key) names, if it was stored.
std::optional<wire::Row> FirstCreate(Database& database, const Cells& keyed,
                                     const std::string& digest) {
  const std::vector<Cells> first = database.Select(
      3,
      "SELECT row_id, created, request FROM create_keys WHERE account = ? AND table_name = ? AND "
      "create_key = ?",
      keyed);
  if (first.empty()) return std::nullopt;
  CheckSameRequest(first[0][2], digest);
  return wire::Row{{"objectId", *first[0][0]}, {"createdAt", *first[0][1]}};
}

/// Stores the row, unless an earlier create had the same key.
wire::Row StoreOnce(Database& database, const Caller& caller, const Table& table,
                    const std::string& key, const std::string& digest,
                    const std::function<wire::Row()>& store) {
  const Cells keyed = {caller.id, std::string(table.name), key};
  const auto earlier = [&] {
    return key.empty() ? std::nullopt : FirstCreate(database, keyed, digest);
  };
  if (std::optional<wire::Row> first = earlier()) return *first;
  RefuseBanned(caller);
  std::optional<wire::Row> made;
  try {
    // A part of its own, so that a refusal undoes what it stored before: the row, when the change
    // of the record is what is refused.
    database.Transaction([&] { made = store(); });
  } catch (const Refusal&) {
    // What a twin stored meanwhile may be why this one is refused: the purchase it paid, the row
    // it made, the fee it took. Then its outcome is this one's too, and nothing of this one stays.
    if (std::optional<wire::Row> first = earlier()) return *first;
    throw;
  }
  if (!key.empty() &&
      !database.Find("INSERT INTO create_keys (account, table_name, create_key, row_id, created, "
                     "request) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING account",
                     {keyed[0], keyed[1], keyed[2], made->Text("objectId"), made->Text("createdAt"),
                      digest})) {
    throw Twin();
  }
  return *made;
}

}  // namespace

void CheckKey(const std::string& key) { Check(kChangeKey, key); }

std::string Digest(std::string_view operation, const wire::Request& request) {
  // The columns come out in the order of their names, whatever the order of their writing.
  std::string sent = fmt::format("{}\n{}\n{}\n{}", operation, request.table, request.id,
                                 wire::Write(wire::Rows{request.row}));
  // A request without a change reads as it did before requests had them. The day that it renews
  // on is not the request's: one sent again on another day is the same.
  const wire::Row amounts = Amounts(request.change);
  if (!std::ranges::empty(amounts)) sent += "\n" + wire::Write(wire::Rows{amounts});
  return Fingerprint(sent);
}

wire::Row CreateOnce(Database& database, const Caller& caller, const Table& table,
                     const std::string& key, const std::string& digest,
                     const std::function<wire::Row()>& store) {
  wire::Row created;
  for (bool stored = false; !stored;) {
    try {
      database.Transaction(
          [&] { created = StoreOnce(database, caller, table, key, digest, store); });
      stored = true;
    } catch (const Twin&) {  // NOLINT(bugprone-empty-catch): the next round finds its outcome
    }
  }
  return created;
}

bool IsRepeat(Database& database, const Caller& caller, const Table& table, const std::string& key,
              const std::string& digest) {
  if (key.empty()) return false;
  database.Run("DELETE FROM change_keys WHERE expires <= ?", {std::to_string(std::time(nullptr))});
  const Cells keyed = {caller.id, std::string(table.name), key};
  if (database.Find("INSERT INTO change_keys (account, table_name, change_key, expires, request) "
                    "VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING account",
                    {keyed[0], keyed[1], keyed[2], KeyExpiry(table), digest})) {
    return false;
  }
  CheckSameRequest(database.Find("SELECT request FROM change_keys WHERE account = ? AND "
                                 "table_name = ? AND change_key = ?",
                                 keyed),
                   digest);
  return true;
}

}  // namespace vantrell::server
