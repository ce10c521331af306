#pragma once

#include <span>
#include <string_view>

#include "server/database.h"
#include "wire/wire.h"

// The fixed list of tables and columns. No other name ever becomes part of a statement.
namespace vantrell::server {

enum class Type {
  kText,      // `least` to `most` characters
  kInteger,   // from `least` to `most`
  kDecimal,   // such an integer, as text
  kFraction,  // a finite number, as text
};

struct Shape {
  Type type;
  int least = 0;
  int most = 0;
};

enum Trait : unsigned {
  kRequired = 1,    // a new row has it
  kFixed = 2,       // an update may repeat it, but not change it
  kSearchable = 4,  // a query may filter and order by it
  kPrivate = 8,     // no query shows it
};

struct Column {
  std::string_view key;
  Shape shape;
  unsigned traits = 0;
  int mostEntries = 0;        // above 0, the column is a list of that shape
  std::string_view parallel;  // a list that is just as long
};

/// Who may do something to a row. A banned account counts as nobody's owner and no player.
enum class Who { kNobody, kOwner, kPlayers, kAnyone };

struct Table {
  std::string_view name;
  std::string_view stored;  // its name in the database
  std::span<const Column> columns;
  std::string_view owner;  // the column that holds the owner's account name
  Who read = Who::kNobody;
  Who create = Who::kNobody;
  Who update = Who::kNobody;
  Who remove = Who::kNobody;
  bool newestFirst = false;
  bool keepsKeys = false;  // for good: a game keeps a trade until it has heard its outcome

  /// Throws a `wire::Refusal` when there is none.
  const Column& operator[](std::string_view key) const;
};

// These throw a `wire::Refusal`.
const Table& TableNamed(std::string_view name);
void Check(const Column& column, const wire::Value& value);
/// Checks every column that the row has.
void Check(const Table& table, const wire::Row& row);
/// Also checks that nothing is missing.
void CheckNew(const Table& table, const wire::Row& row);

std::string ToCell(const wire::Value& value);
wire::Value FromCell(const Column& column, std::string cell);

/// The present, as "createdAt" and "updatedAt" hold it.
std::string Timestamp();

/// Stores a row whose keys are known to be columns. Gives its id, or nothing when a column that
/// must be unique is taken.
Cell Insert(Database& database, const Table& table, const wire::Row& row, const std::string& now);

}  // namespace vantrell::server
