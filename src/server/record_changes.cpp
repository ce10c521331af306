#include "server/record_changes.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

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

}  // namespace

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

}  // namespace vantrell::server
