/*
 * Decides which tables, columns and values are accepted, and turns values into the text cells they
 * are stored as and back. TableNamed picks one of the fixed tables, Check and CheckNew refuse a
 * row that does not match it, and Insert writes a row without checking it again. ToCell and
 * FromCell share one form for lists, which relies on Fits refusing the character that ends an
 * entry.
 */
#include "server/tables.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"

namespace vantrell::server {
namespace {

using wire::Code;
using wire::Refusal;
using Limits = std::numeric_limits<int>;

// The largest length comes first here, while Decimal takes its least first: Text(64, 1) is 1 to 64
// characters, and Text(64) may be empty.
constexpr Shape Text(int most, int least = 0) { return {Type::kText, least, most}; }
constexpr Shape Decimal(int least, int most) { return {Type::kDecimal, least, most}; }

constexpr Shape kName = Text(wire::kLongestName, 1);
constexpr Shape kCounter = {Type::kInteger, 0, Limits::max()};
constexpr Shape kSigned = {Type::kInteger, Limits::min(), Limits::max()};
constexpr Shape kAmount = Decimal(0, Limits::max());
constexpr Shape kFraction = {Type::kFraction};
constexpr int kMostAttributes = 64;

constexpr Column kUser[] = {
    {"username", kName, kRequired | kFixed | kPrivate},
    {"email", Text(wire::kLongestEmail), kRequired | kFixed | kPrivate},
    {"name", Text(wire::kLongestName), kSearchable},
    {"money", kCounter, kSearchable},
    {"booknum", kCounter, kSearchable},
    {"skillnum", kCounter, kSearchable},
    {"zhanli", kSigned, kSearchable},
    {"leitai", kCounter, kSearchable},
    {"mima", Text(wire::kLongestName), kPrivate},
    {"file", Text(64), kPrivate},
    {"isblock", Decimal(0, 2), kPrivate},
};

// After its shape, score has no traits and a mostEntries of 500: it is a list of up to 500
// fractions.
constexpr Column kRecord[] = {
    {"username", kName, kRequired | kFixed | kSearchable},
    {"dateTime", Text(32)},
    {"point", kAmount},
    {"wulin", kAmount},
    {"trade", kAmount},
    {"sell", kAmount},
    {"energy", kAmount},
    {"score", kFraction, 0, 500},
};

// Despite its key, Password holds up to a whole chat line and lacks kPrivate, so queries may show
// it.
constexpr Column kChatLine[] = {
    {"Account", kName},
    {"Password", Text(wire::kLongestChatLine, 1), kRequired},
    {"ZhangHao", kName, kRequired},
};

// CheckNew wants exactly the 7 entries of kPiece in content, so the limit here and that array
// change together. Only one list of each pair names its parallel, as one comparison of lengths
// covers both.
constexpr Column kListing[] = {
    {"account", kName, kRequired},
    {"num", Decimal(1, 10'000), kRequired},
    {"kind", Text(16)},
    {"content", Text(500), kRequired, 7},
    {"inherentname", kAmount, 0, kMostAttributes, "inherentnum"},
    {"inherentnum", kFraction, 0, kMostAttributes},
    {"additionname", kAmount, 0, kMostAttributes, "additionnum"},
    {"additionnum", kFraction, 0, kMostAttributes},
};

/// The name, kind, rarity, effect, level, sell price and score of a listed piece.
constexpr Shape kPiece[] = {Text(64, 1), Text(16, 1), Text(16, 1), Text(500),
                            kAmount,     kAmount,     kFraction};

// Only isnew lacks kFixed, so it is all that an update can change.
constexpr Column kMail[] = {
    {"isnew", Decimal(0, 1), kRequired}, {"account", kName, kRequired | kFixed | kSearchable},
    {"time", Text(32), kFixed},          {"title", Text(100), kFixed},
    {"content", Text(1000), kFixed},     {"itemname", Text(32, 1), kFixed, 16, "itemnum"},
    {"itemnum", kAmount, kFixed, 16},
};

constexpr Column kControl[] = {
    {"notice", Text(4000)},
    {"baoku", Text(32, 1)},
    {"baokuprice", kAmount},
};

constexpr Column kDevice[] = {
    {"Account", kName, kPrivate},
    {"Identity", Text(64, 1), kSearchable},
    {"Times", kAmount},
};

using enum Who;

// clang-format off
constexpr Table kTables[] = {
    //                                           owner       read      create    update   remove    newest, keeps keys
    {"_User",           "accounts",   kUser,     "username", kPlayers, kNobody,  kOwner,  kNobody},
    {"GameTable",       "records",    kRecord,   "username", kOwner,   kOwner,   kOwner,  kNobody,  false, true},
    {"MyGameTable",     "chat_lines", kChatLine, "ZhangHao", kPlayers, kOwner,   kNobody, kNobody},
    {"TradeTable",      "listings",   kListing,  "account",  kPlayers, kOwner,   kNobody, kPlayers, true, true},
    {"EmailTable",      "mails",      kMail,     "account",  kOwner,   kPlayers, kOwner,  kOwner,   true, true},
    {"ControllerTable", "controls",   kControl,  "",         kAnyone},
    {"LimitTable",      "devices",    kDevice,   "",         kAnyone},
};
// clang-format on

constexpr std::size_t kLongestNumber = 32;
// A list is stored as its entries, each followed by this character, which no text may hold.
constexpr char kEntryEnd = '\x1f';

// from_chars stops at the first character it cannot use, so "1.5x" is caught by comparing the
// ends. It does read "inf" and "nan", which isfinite turns away.
bool IsFraction(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() && std::isfinite(number);
}

bool Fits(const Shape& shape, std::string_view text) {
  const auto within = [&](std::optional<int> number) {
    return number && *number >= shape.least && *number <= shape.most;
  };
  // Taken as unsigned, since UTF-8 bytes above 127 could otherwise be negative and count as
  // control characters. Refusing kEntryEnd here keeps one text from coming back as two list
  // entries.
  const auto isControl = [](unsigned char c) { return c < ' ' && c != '\n' && c != '\t'; };
  if (std::ranges::any_of(text, isControl)) return false;
  if (shape.type == Type::kText) return within(Length(text));
  if (text.size() > kLongestNumber) return false;
  return shape.type == Type::kFraction ? IsFraction(text) : within(ParseInt(text));
}

bool Fits(const Column& column, const wire::Value& value) {
  const auto fits = [&](const std::string& text) { return Fits(column.shape, text); };
  if (column.mostEntries > 0) {
    const auto* list = std::get_if<wire::Texts>(&value);
    return list && std::ssize(*list) <= column.mostEntries && std::ranges::all_of(*list, fits);
  }
  // Only kInteger comes as an int: the int 5 is refused for a kDecimal column, and the text "5"
  // for a kInteger one.
  const bool typed = column.shape.type == Type::kInteger
                         ? std::holds_alternative<int>(value)
                         : std::holds_alternative<std::string>(value);
  return typed && fits(ToCell(value));
}

[[noreturn]] void RefuseColumn(std::string_view key, std::string_view why) {
  throw Refusal(Code::kBadRequest, fmt::format("the column {} {}", key, why));
}

}  // namespace

const Column& Table::operator[](std::string_view key) const {
  const auto found = std::ranges::find(columns, key, &Column::key);
  if (found == columns.end()) throw Refusal(Code::kBadRequest, "the table has no such column");
  return *found;
}

const Table& TableNamed(std::string_view name) {
  const auto found = std::ranges::find(kTables, name, &Table::name);
  if (found == std::end(kTables)) throw Refusal(Code::kBadRequest, "there is no such table");
  return *found;
}

void Check(const Column& column, const wire::Value& value) {
  if (!Fits(column, value)) RefuseColumn(column.key, "is of the wrong type, length or range");
}

void Check(const Table& table, const wire::Row& row) {
  // The lookup throws for a key that is no column, which keeps unknown names out of the statement
  // that Insert builds.
  for (const auto& [key, value] : row) Check(table[key], value);
}

void CheckNew(const Table& table, const wire::Row& row) {
  Check(table, row);
  // A list that the row lacks counts as empty: a mail with neither itemname nor itemnum passes,
  // but one with two names and no numbers is refused.
  const auto list = [&](std::string_view key) {
    return row.Get<wire::Texts>(key).value_or(wire::Texts());
  };
  for (const Column& column : table.columns) {
    if (column.traits & kRequired && !row.Find(column.key)) RefuseColumn(column.key, "is missing");
    if (!column.parallel.empty() && list(column.key).size() != list(column.parallel).size()) {
      RefuseColumn(column.key, fmt::format("is not as long as {}", column.parallel));
    }
  }
  const auto fits = [](const Shape& shape, const std::string& text) { return Fits(shape, text); };
  // The lengths must match too, then the nth entry is held to the nth shape: six entries fail, and
  // so does a fifth that is not a whole number.
  if (table.name == "TradeTable" && !std::ranges::equal(kPiece, list("content"), fits)) {
    RefuseColumn("content", "does not describe a piece");
  }
}

std::string ToCell(const wire::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  std::string joined;
  // Ending every entry, rather than separating them, tells an empty list, stored as "", from a
  // list of one empty text, stored as the end character alone.
  for (const std::string& entry : std::get<wire::Texts>(value)) joined += entry + kEntryEnd;
  return joined;
}

wire::Value FromCell(const Column& column, std::string cell) {
  if (column.shape.type == Type::kInteger) return ParseInt(cell).value_or(0);
  if (column.mostEntries == 0) return cell;
  const std::vector<std::string_view> entries = Split(cell, kEntryEnd);
  // Drops the piece after the last end character: a cell of two entries splits into three pieces.
  // The pieces are views into the cell, so they are copied before it goes.
  return wire::Texts(entries.begin(), entries.end() - 1);
}

// UTC to the second in a fixed width, so that order as text is order in time.
std::string Timestamp() { return fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr))); }

// Names, marks and values grow in step: a row of 2 keys gives 4 of each, with both times first.
// Keys enter the statement as they stand, so the row must have passed Check; values are bound to
// the marks. A conflict stores nothing and returns no row, hence no id.
Cell Insert(Database& database, const Table& table, const wire::Row& row, const std::string& now) {
  std::string names = R"("createdAt", "updatedAt")";
  std::string marks = "?, ?";
  Cells values = {now, now};
  for (const auto& [key, value] : row) {
    names += fmt::format(", \"{}\"", key);
    marks += ", ?";
    values.push_back(ToCell(value));
  }
  return database.Find(
      fmt::format("INSERT INTO {} ({}) VALUES ({}) ON CONFLICT DO NOTHING RETURNING id",
                  table.stored, names, marks),
      values);
}

}  // namespace vantrell::server
