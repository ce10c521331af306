#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// What the game and vantrell-cloud say to each other; docs/server.md shows it as JSON.
namespace vantrell::wire {

// In characters. The server refuses what is longer.
inline constexpr int kLongestName = 32;  // of an account, or on the leaderboard
inline constexpr int kLongestPassword = 128;
inline constexpr int kLongestEmail = 254;
inline constexpr int kLongestChatLine = 200;

inline constexpr int kMostRows = 500;
inline constexpr std::size_t kLargestUpload = 8 << 20;  // bytes

using Texts = std::vector<std::string>;
using Value = std::variant<std::string, int, Texts>;

/// The columns of a row that have a value, in the order of their writing.
class Row {
 public:
  using Column = std::pair<std::string, Value>;

  Row() = default;
  Row(std::initializer_list<Column> columns) : columns(columns) {}

  void Put(std::string_view key, Value value);
  /// Empty when the column is missing or of another type.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? std::optional(*value) : std::nullopt;
  }
  /// Empty when the column is missing or no text.
  std::string Text(std::string_view key) const { return Get<std::string>(key).value_or(""); }
  const Value* Find(std::string_view key) const;

  auto begin() const { return columns.begin(); }
  auto end() const { return columns.end(); }
  bool operator==(const Row&) const = default;

 private:
  std::vector<Column> columns;
};

using Rows = std::vector<Row>;

/// Each operation reads the members that it needs.
struct Request {
  std::string table;
  std::string id;
  std::string key;  // creates that carry the same one store a single row
  Row row;
  /// What the request adds to the caller's record, which it moves in the same step: signed
  /// amounts of "wulin", "trade", "point" and "energy", a "score" for its list, and the sender's
  /// day as "renew", on which a record of an older day takes the day's allowances first.
  Row change;
  Row where;  // at most one column, which must be equal
  std::string descending;
  int limit = kMostRows;
};

/// The game tells the first four apart; from 400 on, a code is also the status of its reply.
enum class Code {
  kWrongLogin = 101,
  kNameTaken = 202,
  kEmailTaken = 203,
  kBadEmail = 301,
  kBadRequest = 400,
  kSignedOut = 401,
  kNotEnough = 402,  // a change would take a count of the record below nothing
  kForbidden = 403,
  kNotFound = 404,
  kExists = 409,
  kTooLarge = 413,
  // A change would take a count of the record beyond the largest: HTTP's "range not satisfiable",
  // as the sum asked for lies outside the range that a count holds. Apart from 402, so that the
  // game does not tell a player who holds too much that they hold too little.
  kTooMuch = 416,
  kKeyReused = 422,  // the key came before with another request
  kInsecure = 426,
  kTooOften = 429,
  kServerFault = 500,
  kUnavailable = 503,
};

/// A request that was not carried out. The text says why, and never quotes what was sent.
struct Refusal : std::runtime_error {
  Refusal(Code code, const std::string& why) : runtime_error(why), code(code) {}
  Code code;
};

std::string Write(const Request& request);
std::string Write(const Rows& rows);
std::string Write(const Refusal& refusal);

/// Throws a `Refusal` unless every member is known and of its type.
Request ReadRequest(std::string_view json);
/// Throws the `Refusal` that the answer holds, or one for an answer that makes no sense. A column
/// of a type that no row has is left out.
Rows ReadAnswer(std::string_view json);

}  // namespace vantrell::wire
