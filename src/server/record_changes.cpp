#include "server/record_changes.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/clock.h"
#include "server/clauses.h"

namespace vantrell::server {
namespace {

using wire::Code;
using wire::Refusal;

// The counts of the record that a change adds to.
constexpr std::string_view kCounts[] = {"wulin", "trade", "point", "energy"};
// A record's list of scores is cut to its first nine once it holds more than ten, as a login does.
constexpr std::size_t kMostScores = 10;
constexpr std::size_t kScoresKept = 9;
// A count holds what the game reads as a 32-bit integer.
constexpr int kLargest = std::numeric_limits<int>::max();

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

// What the record holds again at each new day, as its creation has it.
constexpr const char* kDailyTrades = "20";
constexpr const char* kDailyEnergy = "300";

/// Sets the day's allowances, in one statement, only where the record's date is before that day,
/// so that of the devices that renew on one day only the first changes anything. The dates are
/// compared year first; a date that is not of that form is before any.
void Renew(Database& database, const Caller& caller, const std::string& day) {
  // Year, month and day; the day's text stands three times for its three pieces.
  const auto sortable = [](std::string_view date) {
    return fmt::format("substr({0}, 7, 4) || substr({0}, 1, 2) || substr({0}, 4, 2)", date);
  };
  const std::string older = fmt::format(
      "username = ? AND (CASE WHEN coalesce(\"dateTime\", '') LIKE '__/__/____%' "
      "THEN {} ELSE '' END) < {}",
      sortable("\"dateTime\""), sortable("?"));
  const Cells record = {caller.name, day, day, day};
  // Most changes of a day come after its renewal, which a read tells without taking a writer's
  // turn.
  if (!database.Find("SELECT id FROM records WHERE " + older, record)) return;
  Cells values = {day, kDailyTrades, kDailyTrades, kDailyEnergy, Timestamp()};
  values.insert(values.end(), record.begin(), record.end());
  database.Transaction([&] {
    database.Run(
        "UPDATE records SET \"dateTime\" = ?, trade = ?, sell = ?, energy = ?, "
        "\"updatedAt\" = ? WHERE " +
            older,
        values);
  });
}

}  // namespace

wire::Row Amounts(const wire::Row& change) {
  wire::Row amounts;
  for (const auto& [key, value] : change) {
    if (key != kRenewal) amounts.Put(key, value);
  }
  return amounts;
}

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
    } else if (key == kRenewal) {
      const std::string* day = std::get_if<std::string>(&value);
      if (!day || day->size() != std::string_view("MM/DD/YYYY").size() ||
          !ParseDateTime(*day + " 00:00:00")) {
        throw Refusal(Code::kBadRequest, "a renewal names a day as MM/DD/YYYY");
      }
    } else if (std::ranges::count(kCounts, key) == 0 || !std::holds_alternative<int>(value)) {
      throw Refusal(Code::kBadRequest, "a change adds whole numbers to the record's counts");
    }
  }
}

void RenewFor(Database& database, const Caller& caller, const wire::Row& change) {
  const std::string day = change.Text(kRenewal);
  if (!day.empty() && !caller.banned) Renew(database, caller, day);
}

void ChangeRecord(Database& database, const Caller& caller, const wire::Row& change) {
  if (std::ranges::empty(change)) return;
  Clauses sets;
  Clauses where;
  Clauses below;   // a sum that would be below nothing
  Clauses beyond;  // a sum that would be beyond the largest
  sets.Add("\"updatedAt\" = ?", Timestamp());
  where.Add("username = ?", caller.name);
  for (const auto& [key, value] : change) {
    if (key == "score" || key == kRenewal) continue;
    const std::string sum =
        fmt::format("CAST(coalesce(NULLIF(trim({}), ''), '0') AS BIGINT) + CAST(? AS BIGINT)", key);
    sets.Add(fmt::format("{} = CAST({} AS TEXT)", key, sum), ToCell(value));
    where.Add(fmt::format("{} BETWEEN 0 AND {}", sum, kLargest), ToCell(value));
    below.Add(fmt::format("{} < 0", sum), ToCell(value));
    beyond.Add(fmt::format("{} > {}", sum, kLargest), ToCell(value));
  }
  Cells values = sets.values;
  values.insert(values.end(), where.values.begin(), where.values.end());
  Cells why = below.values;
  why.insert(why.end(), beyond.values.begin(), beyond.values.end());
  why.push_back(caller.name);
  const std::string update = fmt::format("UPDATE records SET {} {} RETURNING id",
                                         fmt::join(sets.texts, ", "), where.Where());
  // Too little outweighs too much: the game asks for what is missing.
  const std::string refused = fmt::format(
      "SELECT CASE WHEN {} THEN 'little' WHEN {} THEN 'much' ELSE '' END FROM records "
      "WHERE username = ?",
      fmt::join(below.texts, " OR "), fmt::join(beyond.texts, " OR "));
  // A record that another device changed between the two statements is tried again.
  while (!database.Find(update, values)) {
    const Cell found = below.texts.empty() ? std::nullopt : database.Find(refused, why);
    if (!found) RefuseRow();
    if (*found == "little") throw Refusal(Code::kNotEnough, "the record holds too little for that");
    if (*found == "much") throw Refusal(Code::kTooMuch, "the record cannot hold that much");
  }
  if (const std::string score = change.Text("score"); !score.empty())
    AddScore(database, caller, score);
}

}  // namespace vantrell::server
