#include "server/rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/numbers.h"
#include "platform/text.h"
#include "server/accounts.h"
#include "server/administration.h"
#include "server/clauses.h"
#include "server/keys.h"
#include "server/market.h"
#include "server/names.h"
#include "server/record_changes.h"
#include "server/sales.h"
#include "server/secrets.h"
#include "server/tables.h"

namespace vantrell::server {
namespace {

using wire::Code;
using wire::Refusal;

constexpr std::size_t kLongestId = 18;  // digits that always fit the column
// Live listings of one account: as many as the market shows, which a seller who sells at all
// never reaches. The market does not read them all, but the database keeps them.
constexpr int kMostListings = wire::kMostRows;

[[noreturn]] void Forbid(const char* why) { throw Refusal(Code::kForbidden, why); }

/// With `keyed`, a banned caller is let by, to be answered a repeat of what was done before the
/// ban: a game that lost that answer asks again, and must not take a refusal for the outcome.
Caller Admit(Database& database, const std::string& token, Who who, bool keyed = false) {
  if (who == Who::kNobody) Forbid("the table does not allow that");
  return who == Who::kAnyone ? Caller() : Identify(database, token, keyed);
}

void CheckOwner(const Table& table, const wire::Row& row, const Caller& caller) {
  if (row.Find(table.owner) && row.Text(table.owner) != caller.name)
    Forbid("that is another account");
}

/// The row with that id, as far as the caller may touch it.
Clauses RowWithId(const Table& table, Who who, const Caller& caller, const std::string& id) {
  if (id.empty() || id.size() > kLongestId || id.find_first_not_of("0123456789") != id.npos)
    RefuseRow();
  Clauses where;
  where.Add("id = ?", id);
  if (who == Who::kOwner) where.Equal(table[table.owner], caller.name);
  return where;
}

const Column& Searchable(const Table& table, std::string_view key) {
  if (!(table[key].traits & kSearchable)) Forbid("the column cannot be searched or ordered by");
  return table[key];
}

std::string Order(const Table& table, const std::string& descending) {
  if (descending.empty()) return table.newestFirst ? "id DESC" : "id";
  // A chat line's "num" grows with the order of posting, and so does its id.
  if (table.name == "MyGameTable" && descending == "num") return "id DESC";
  return fmt::format("\"{}\" DESC NULLS LAST, id", Searchable(table, descending).key);
}

/// `rest` is what follows the table's name in the statement.
wire::Rows Read(Database& database, const Table& table, bool withPrivate, const std::string& rest,
                const Cells& values) {
  static constexpr Column kBookkeeping[] = {{"objectId"}, {"createdAt"}, {"updatedAt"}};
  std::vector<const Column*> shown;
  std::vector<std::string> names;
  if (withPrivate || table.name != "_User") {
    for (const Column& column : kBookkeeping) shown.push_back(&column);
    names = {"id", "\"createdAt\"", "\"updatedAt\""};
  }
  for (const Column& column : table.columns) {
    if (column.traits & kPrivate && !withPrivate) continue;
    shown.push_back(&column);
    names.push_back(fmt::format("\"{}\"", column.key));
  }

  wire::Rows rows;
  const std::string sql =
      fmt::format("SELECT {} FROM {} {}", fmt::join(names, ", "), table.stored, rest);
  for (Cells& cells : database.Select(std::ssize(shown), sql, values)) {
    wire::Row& row = rows.emplace_back();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (cells[i]) row.Put(shown[i]->key, FromCell(*shown[i], std::move(*cells[i])));
    }
    if (table.update == Who::kOwner && row.Find(table.owner)) {
      row.Put("ACL", wire::Texts{row.Text(table.owner)});
    }
  }
  return rows;
}

/// The caller's record as it is stored.
wire::Rows OwnRecord(Database& database, const Caller& caller) {
  return Read(database, TableNamed("GameTable"), false, "WHERE username = ?", {caller.name});
}

/// What the stored rows and the caller decide. It is asked after the key, so that a repeat gets
/// the first answer even where the row would now be refused. Gives the answer of a row that is
/// stored already.
std::optional<wire::Row> CheckRight(Database& database, const Caller& caller, const Table& table,
                                    const wire::Row& row) {
  if (table.name == "MyGameTable") {
    if (caller.muted) Forbid("the account is muted");
    if (row.Text("Account") != caller.shownName) Forbid("that is another's name");
  }
  if (table.name == "TradeTable" &&
      ParseInt(database.Find("SELECT count(*) FROM listings WHERE account = ?", {caller.name})
                   .value_or("")) >= kMostListings) {
    Forbid("the account has as many listings as it may");
  }
  if (table.name == "EmailTable") return PayPurchase(database, caller, row);
  return std::nullopt;
}

}  // namespace

wire::Rows Query(Database& database, const std::string& token, const wire::Request& request) {
  const Table& table = TableNamed(request.table);
  const Caller caller = Admit(database, token, table.read);
  if (std::ranges::size(request.where) > 1)
    throw Refusal(Code::kBadRequest, "a query has one condition at most");
  if (request.limit < 0 || request.limit > wire::kMostRows) {
    throw Refusal(Code::kBadRequest, "the row limit is out of range");
  }
  if (table.name == "LimitTable" && !request.where.Find("Identity")) Forbid("name one device");

  Clauses where;
  for (const auto& [key, value] : request.where) {
    Check(Searchable(table, key), value);
    where.Equal(table[key], value);
  }
  if (table.read == Who::kOwner) {
    CheckOwner(table, request.where, caller);
    where.Equal(table[table.owner], caller.name);
  }
  if (table.name == "TradeTable") {
    Cells shown = MarketShows(database, request.limit);
    if (shown.empty()) return {};
    // Always as many, so that the statement is parsed once; a null matches nothing.
    static const std::string kShown = fmt::format(
        "WHERE id IN ({})", fmt::join(std::vector<std::string_view>(wire::kMostRows, "?"), ", "));
    shown.resize(wire::kMostRows);
    return InTurns(Read(database, table, false, kShown, shown), shown);
  }
  where.values.push_back(std::to_string(request.limit));
  return Read(
      database, table, false,
      fmt::format("{} ORDER BY {} LIMIT ?", where.Where(), Order(table, request.descending)),
      where.values);
}

wire::Rows Create(Database& database, const std::string& token, const wire::Request& request,
                  const std::string& peer) {
  const Table& table = TableNamed(request.table);
  const Caller caller = Admit(database, token, table.create, true);
  wire::Row row = request.row;
  if (table.create == Who::kOwner) {
    CheckOwner(table, row, caller);
    row.Put(table.owner, caller.name);
  }
  // A chat line speaks for its sender, as the owner's column does.
  if (table.name == "MyGameTable" && !row.Find("Account")) row.Put("Account", caller.shownName);
  CheckNew(table, row);
  CheckKey(request.key);
  CheckChange("create", table, request.change);
  RenewFor(database, caller, request.change);
  // The market shares itself between the addresses that listed.
  if (table.name == "TradeTable") row.Put("address", peer);
  if (table.name == "EmailTable" && row.Text("isnew") != "1")
    throw Refusal(Code::kBadRequest, "a new mail is unread");

  const std::string digest = Digest("create", request);
  return {CreateOnce(database, caller, table, request.key, digest, [&] {
    if (std::optional<wire::Row> paid = CheckRight(database, caller, table, row)) return *paid;
    const std::string now = Timestamp();
    const Cell id = Insert(database, table, row, now);
    if (!id) throw Refusal(Code::kExists, "the account has its row already");
    ChangeRecord(database, caller, request.change);
    return wire::Row{{"objectId", *id}, {"createdAt", now}};
  })};
}

wire::Rows Update(Database& database, const std::string& token, const wire::Request& request) {
  const Table& table = TableNamed(request.table);
  const Caller caller = Admit(database, token, table.update, true);
  Check(table, request.row);
  CheckKey(request.key);
  CheckChange("update", table, request.change);
  RenewFor(database, caller, request.change);
  const std::string digest = Digest("update", request);
  const bool mail = table.name == "EmailTable";
  if (table.name == "GameTable" && !std::ranges::empty(request.change)) {
    // A change of the record names no columns: the server adds it to what it holds.
    if (!std::ranges::empty(request.row))
      throw Refusal(Code::kBadRequest, "a change of the record sends no columns");
    database.Transaction([&] {
      if (IsRepeat(database, caller, table, request.key, digest)) return;
      RefuseBanned(caller);
      ChangeRecord(database, caller, request.change);
    });
    return OwnRecord(database, caller);
  }

  Clauses changes;
  Clauses where = RowWithId(table, table.update, caller, request.id);
  std::optional<std::string> renamed;
  changes.Add("\"updatedAt\" = ?", Timestamp());
  for (const auto& [key, value] : request.row) {
    // The game sends its whole user row, in which these two may be stale: the operator may have
    // changed the standing, and another device the file. Then they are passed over.
    if (key == "isblock") {
      if (ToCell(value) == Stored(Standing::kNormal))
        changes.Add("isblock = coalesce(isblock, ?)", ToCell(value));
    } else if (key == "name" && table.name == "_User") {
      // An account that sends the name it has keeps it with its key, or without one where
      // another account has shown it since before names had keys.
      renamed = ToCell(value);
      changes.Equal(table[key], value);
      const NameKeys keys = KeysOf(*renamed);
      changes.Add("name_key = CASE WHEN name = ? THEN name_key ELSE ? END", *renamed);
      changes.values.push_back(keys.folded);
      changes.Add("name_look = CASE WHEN name = ? THEN name_look ELSE ? END", *renamed);
      changes.values.push_back(keys.looks);
    } else if (key == "file") {
      changes.Add(
          "file = coalesce((SELECT reference FROM uploads WHERE reference = ? AND account = "
          "accounts.id), file)",
          ToCell(value));
    } else {
      (table[key].traits & kFixed ? where : changes).Equal(table[key], value);
    }
  }
  if (mail) {
    if (request.row.Text("isnew") != "0") Forbid("a mail can only be marked as read");
    where.Equal(table["isnew"], "1");
  }

  Cells values = changes.values;
  values.insert(values.end(), where.values.begin(), where.values.end());
  const std::string sql =
      fmt::format("UPDATE {} SET {} {} RETURNING id{}", table.stored,
                  fmt::join(changes.texts, ", "), where.Where(), mail ? ", itemname, itemnum" : "");
  // The name that the account shows already is its own, as the game sends it with every change:
  // even one that would now be refused, or that has read as another's since before names were
  // compared as they are now.
  const auto refuseName = [&] {
    if (renamed && database.Find("SELECT name FROM accounts WHERE id = ?", {caller.id}) != renamed)
      CheckShownName(database, *renamed, caller.id);
  };
  try {
    database.Transaction([&] {
      if (IsRepeat(database, caller, table, request.key, digest)) return;
      RefuseBanned(caller);
      refuseName();
      const std::vector<Cells> changed = database.Select(mail ? 3 : 1, sql, values);
      if (changed.empty()) RefuseRow();
      // A mail that is collected pays its coins into the record, once: it is read from now on.
      if (mail && !std::ranges::empty(request.change)) {
        const int coins = MailCoins(changed[0][1], changed[0][2]);
        const wire::Row amounts = Amounts(request.change);
        if (!std::ranges::empty(amounts) &&
            (std::ranges::size(amounts) != 1 || amounts.Get<int>("wulin") != coins))
          Forbid("that is not what the mail pays");
        ChangeRecord(database, caller, request.change);
      }
    });
  } catch (const DatabaseError&) {
    refuseName();  // another account took the name at the same moment
    throw;
  }
  return {};
}

wire::Rows Delete(Database& database, const std::string& token, const wire::Request& request) {
  const Table& table = TableNamed(request.table);
  const Caller caller = Admit(database, token, table.remove, true);
  const Clauses where = RowWithId(table, table.remove, caller, request.id);
  CheckKey(request.key);
  CheckChange("delete", table, request.change);
  RenewFor(database, caller, request.change);
  // Deleting a listing buys it; the purchase is kept for the mail that pays its seller.
  const bool sale = table.name == "TradeTable";
  const std::string sql = fmt::format("DELETE FROM {} {} RETURNING id{}", table.stored,
                                      where.Where(), sale ? ", account, num" : "");
  const std::string digest = Digest("delete", request);
  database.Transaction([&] {
    if (IsRepeat(database, caller, table, request.key, digest)) return;
    RefuseBanned(caller);
    const std::vector<Cells> gone = database.Select(sale ? 3 : 1, sql, where.values);
    if (gone.empty()) RefuseRow();
    if (!sale) return;
    // The purchase pays its seller at once, whatever the buyer does after. The buyer's own mail
    // is then answered with this one.
    const std::string num(Trim(gone[0][2].value_or("")));
    CheckPrice(request.change, num);
    PaySeller(database, caller, gone[0][0], *gone[0][1], num);
    // The buyer's price and trade, with the purchase.
    ChangeRecord(database, caller, request.change);
  });
  return {};
}

wire::Rows Upload(Database& database, const std::string& token, std::string_view bytes) {
  const Caller caller = Identify(database, token);
  const std::string reference = NewToken();
  const Cells upload = {reference, caller.id, Base64(bytes)};
  database.Transaction([&] {
    database.Run(
        "DELETE FROM uploads WHERE account = ? "
        "AND reference NOT IN (SELECT file FROM accounts WHERE id = ? AND file IS NOT NULL)",
        {caller.id, caller.id});
    database.Run("INSERT INTO uploads VALUES (?, ?, ?)", upload);
  });
  return {wire::Row{{"file", reference}}};
}

wire::Row OwnUserRow(Database& database, const std::string& id) {
  return Read(database, TableNamed("_User"), true, "WHERE id = ?", {id}).at(0);
}

}  // namespace vantrell::server
