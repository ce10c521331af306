#include "server/rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "server/accounts.h"
#include "server/administration.h"
#include "server/market.h"
#include "server/names.h"
#include "server/secrets.h"
#include "server/tables.h"

namespace vantrell::server {
namespace {

using wire::Code;
using wire::Refusal;

constexpr Column kChangeKey = {"key", {Type::kText, 0, 100}};
// A create's key is kept for good, as its row may be. An update's or a delete's is kept for good in
// a table that keeps keys; elsewhere it only has to outlive the time in which the HTTP client may
// send the request again.
constexpr std::chrono::seconds kKeyLife = std::chrono::days(7);
constexpr std::size_t kLongestId = 18;  // digits that always fit the column
constexpr std::string_view kCoins = "武林币";
// Live listings of one account: as many as the market shows, which a seller who sells at all
// never reaches. The market does not read them all, but the database keeps them.
constexpr int kMostListings = wire::kMostRows;
// The counts of the record that a change adds to.
constexpr std::string_view kCounts[] = {"wulin", "trade", "point", "energy"};
// A record's list of scores is cut to its first nine once it holds more than ten, as a login does.
constexpr std::size_t kMostScores = 10;
constexpr std::size_t kScoresKept = 9;

/// The states of a purchase.
enum Paid {
  kUnpaid = 0,      // stored before the purchase paid by itself: the buyer's mail pays it
  kAnswered = 1,    // paid, and the buyer's mail that pays it has been answered
  kUnanswered = 2,  // paid by the purchase itself; the buyer's mail is still to come
};

/// Pieces of a statement, with the values that they bind.
struct Clauses {
  void Add(std::string text, std::string value) {
    texts.push_back(std::move(text));
    values.push_back(std::move(value));
  }
  void Equal(const Column& column, const wire::Value& value) {
    Add(fmt::format("\"{}\" = ?", column.key), ToCell(value));
  }
  std::string Where() const {
    return texts.empty() ? "" : fmt::format("WHERE {}", fmt::join(texts, " AND "));
  }

  std::vector<std::string> texts;
  Cells values;
};

[[noreturn]] void Forbid(const char* why) { throw Refusal(Code::kForbidden, why); }

// Whether the row is missing or another's is none of the caller's business.
[[noreturn]] void RefuseRow() { throw Refusal(Code::kNotFound, "there is no such row to change"); }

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

/// Which requests may move the caller's record: a listing, a purchase, a collected mail and a
/// change of the record itself.
void CheckChange(std::string_view operation, const Table& table, const wire::Row& change) {
  if (std::ranges::empty(change)) return;
  const bool moves = table.name == "GameTable" ? operation == "update"
                     : table.name == "TradeTable"
                         ? operation != "update"
                         : table.name == "EmailTable" && operation == "update";
  if (!moves) throw Refusal(Code::kBadRequest, "that request moves no record");
  for (const auto& [key, value] : change) {
    if (key == "score") {
      Check(TableNamed("GameTable")["score"], wire::Texts{ToCell(value)});
    } else if (std::ranges::count(kCounts, key) == 0 || !std::holds_alternative<int>(value)) {
      throw Refusal(Code::kBadRequest, "a change adds whole numbers to the record's counts");
    }
  }
}

/// Adds a score to the record's list, unless the list has it already.
void AddScore(Database& database, const Caller& caller, const std::string& score) {
  const Column& column = TableNamed("GameTable")["score"];
  // Of two at once, the one that finds the list changed under it reads it again.
  for (;;) {
    const Cell stored =
        database.Find("SELECT score FROM records WHERE username = ?", {caller.name});
    wire::Texts scores = stored ? std::get<wire::Texts>(FromCell(column, *stored)) : wire::Texts();
    if (scores.size() > kMostScores) scores.resize(kScoresKept);
    if (std::ranges::count(scores, score) > 0) return;
    scores.push_back(score);
    if (database.Find("UPDATE records SET score = ? WHERE username = ? AND coalesce(score, '') = ? "
                      "RETURNING id",
                      {ToCell(scores), caller.name, stored.value_or("")})) {
      return;
    }
  }
}

/// Adds the change to the caller's record. Each count is added in the statement that reads it, so
/// that the changes of two devices at once both count. A change that would take a count below
/// nothing, or beyond the largest, is refused, and so with it is all that its request did.
void ChangeRecord(Database& database, const Caller& caller, const wire::Row& change) {
  if (std::ranges::empty(change)) return;
  Clauses sets;
  Clauses where;
  sets.Add("\"updatedAt\" = ?", Timestamp());
  where.Add("username = ?", caller.name);
  for (const auto& [key, value] : change) {
    if (key == "score") continue;
    const std::string sum =
        fmt::format("CAST(coalesce(NULLIF(trim({}), ''), '0') AS BIGINT) + CAST(? AS BIGINT)", key);
    sets.Add(fmt::format("{} = CAST({} AS TEXT)", key, sum), ToCell(value));
    where.Add(fmt::format("{} BETWEEN 0 AND {}", sum, std::numeric_limits<int>::max()),
              ToCell(value));
  }
  Cells values = sets.values;
  values.insert(values.end(), where.values.begin(), where.values.end());
  if (!database.Find(fmt::format("UPDATE records SET {} {} RETURNING id",
                                 fmt::join(sets.texts, ", "), where.Where()),
                     values)) {
    if (!database.Find("SELECT id FROM records WHERE username = ?", {caller.name})) RefuseRow();
    throw Refusal(Code::kNotEnough, "the record holds too little for that");
  }
  if (const std::string score = change.Text("score"); !score.empty())
    AddScore(database, caller, score);
}

/// The caller's record as it is stored.
wire::Rows OwnRecord(Database& database, const Caller& caller) {
  return Read(database, TableNamed("GameTable"), false, "WHERE username = ?", {caller.name});
}

/// The coins that a mail's attachments carry.
int MailCoins(const Cell& names, const Cell& counts) {
  const auto list = [](const char* key, const Cell& cell) {
    return std::get<wire::Texts>(FromCell(TableNamed("EmailTable")[key], cell.value_or("")));
  };
  const wire::Texts itemname = list("itemname", names);
  const wire::Texts itemnum = list("itemnum", counts);
  int coins = 0;
  for (std::size_t i = 0; i < std::min(itemname.size(), itemnum.size()); ++i) {
    if (itemname[i] == kCoins) coins = Sum(coins, std::max(ParseInt(itemnum[i]).value_or(0), 0));
  }
  return coins;
}

/// The mail that pays a seller for a purchase, as the game writes it.
wire::Row SaleMail(const std::string& buyer, const std::string& seller, const std::string& num) {
  return {{"isnew", "1"},
          {"account", seller},
          {"time", DateTimeText(Clock().Now())},
          {"title", "<color=white>装备拍卖所得</color>"},
          {"content", fmt::format("尊敬的玩家，您的装备被玩家{}购买，您获得{}武林币", buyer, num)},
          {"itemname", wire::Texts{std::string(kCoins)}},
          {"itemnum", wire::Texts{num}}};
}

/// Moves one purchase of the caller's from that seller for that price from the state `from` to
/// `to`, and gives the two cells that `returning` names of it.
std::optional<Cells> Settle(Database& database, const Cells& match, Paid from, Paid to,
                            std::string_view returning) {
  const std::string of = fmt::format(
      "FROM purchases WHERE buyer = ? AND seller = ? AND price = ? AND paid = {}", +from);
  const std::string settle = fmt::format(
      "UPDATE purchases SET paid = {} WHERE paid = {} AND listing = "
      "(SELECT listing {} ORDER BY listing LIMIT 1) RETURNING {}",
      +to, +from, of, returning);
  // Of two mails at once, the one that waited finds the state no longer that of the row that both
  // chose, and tries the next.
  for (;;) {
    if (std::vector<Cells> settled = database.Select(2, settle, match); !settled.empty())
      return std::move(settled[0]);
    if (!database.Find(fmt::format("SELECT listing {} LIMIT 1", of), match)) return std::nullopt;
  }
}

/// A player's mail is only ever the pay of a purchase of theirs: to its seller, for its price. A
/// purchase from before purchases paid by themselves is paid by storing the mail. Otherwise the
/// mail is that purchase's own, which is the answer, and nothing is stored.
std::optional<wire::Row> PayPurchase(Database& database, const Caller& caller,
                                     const wire::Row& mail) {
  const wire::Texts sums = mail.Get<wire::Texts>("itemnum").value_or(wire::Texts());
  const std::optional<int> price = sums.size() == 1 ? ParseInt(sums[0]) : std::nullopt;
  if (mail.Get<wire::Texts>("itemname") != wire::Texts{std::string(kCoins)} || !price)
    Forbid("that mail pays nothing");
  const Cells match = {caller.id, mail.Text("account"), std::to_string(*price)};
  if (Settle(database, match, kUnpaid, kAnswered, "listing, listing")) return std::nullopt;
  if (const auto own = Settle(database, match, kUnanswered, kAnswered, "mail, mailed")) {
    return wire::Row{{"objectId", *(*own)[0]}, {"createdAt", *(*own)[1]}};
  }
  Forbid("that mail pays nothing");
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

/// What a key was first used for: the operation, the row and what was sent.
std::string Digest(std::string_view operation, const wire::Request& request) {
  // The columns come out in the order of their names, whatever the order of their writing.
  std::string sent = fmt::format("{}\n{}\n{}\n{}", operation, request.table, request.id,
                                 wire::Write(wire::Rows{request.row}));
  // A request without a change reads as it did before requests had them.
  if (!std::ranges::empty(request.change)) sent += "\n" + wire::Write(wire::Rows{request.change});
  return Fingerprint(sent);
}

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

/// Stores the row, unless an earlier create had the same key. The key outlives the row: a mail
/// that is sent again after it was collected and deleted must not pay twice.
wire::Row StoreOnce(Database& database, const Caller& caller, const Table& table,
                    const wire::Request& request, const wire::Row& row, const std::string& digest) {
  const std::string& key = request.key;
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
    database.Transaction([&] {
      made = CheckRight(database, caller, table, row);
      if (!made) {
        const std::string now = Timestamp();
        const Cell id = Insert(database, table, row, now);
        if (!id) throw Refusal(Code::kExists, "the account has its row already");
        made = {{"objectId", *id}, {"createdAt", now}};
        ChangeRecord(database, caller, request.change);
      }
    });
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

/// Whether an earlier update or delete of the caller's in the table had this key. If not, the key
/// is taken for this one, and goes again if the transaction does not carry it out.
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
  Check(kChangeKey, request.key);
  CheckChange("create", table, request.change);
  // The market shares itself between the addresses that listed.
  if (table.name == "TradeTable") row.Put("address", peer);
  if (table.name == "EmailTable" && row.Text("isnew") != "1")
    throw Refusal(Code::kBadRequest, "a new mail is unread");

  const std::string digest = Digest("create", request);
  wire::Row created;
  for (bool stored = false; !stored;) {
    try {
      database.Transaction(
          [&] { created = StoreOnce(database, caller, table, request, row, digest); });
      stored = true;
    } catch (const Twin&) {  // NOLINT(bugprone-empty-catch): the next round finds its outcome
    }
  }
  return {created};
}

wire::Rows Update(Database& database, const std::string& token, const wire::Request& request) {
  const Table& table = TableNamed(request.table);
  const Caller caller = Admit(database, token, table.update, true);
  Check(table, request.row);
  Check(kChangeKey, request.key);
  CheckChange("update", table, request.change);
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
      changes.Add("name_key = CASE WHEN name = ? THEN name_key ELSE ? END", *renamed);
      changes.values.push_back(NameKey(*renamed));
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
        if (std::ranges::size(request.change) != 1 || request.change.Get<int>("wulin") != coins)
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
  Check(kChangeKey, request.key);
  CheckChange("delete", table, request.change);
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
    const std::string& seller = *gone[0][1];
    const std::string num(Trim(gone[0][2].value_or("")));
    const std::string now = Timestamp();
    const Cell mail =
        Insert(database, TableNamed("EmailTable"), SaleMail(caller.name, seller, num), now);
    database.Run(
        "INSERT INTO purchases (listing, buyer, seller, price, paid, mail, mailed) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {gone[0][0], caller.id, seller, std::to_string(ParseInt(num).value_or(0)),
         std::to_string(kUnanswered), mail, now});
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
