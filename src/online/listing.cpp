/*
 * Turns a piece of equipment into an auction row and back. `WriteListing` lays out the piece's
 * texts in the order of `Content` and splits each attribute list into two parallel columns, ids
 * and values. `ReadListing` checks what the backend returns and gives up the whole row when one
 * part does not parse, so a half-read piece never reaches the caller.
 */
#include "online/listing.h"

#include <charconv>

#include "inventory/equipment_rules.h"
#include "online/foreign_text.h"
#include "platform/text.h"

namespace vantrell {
namespace {

/// The entries of `TradeTable::content`.
enum Content { kName, kKind, kRarity, kEffect, kLevel, kSellprice, kScore, kContentSize };

// Beyond any value or score that the game makes. A forged one could swallow the hero's own value
// when the piece is taken off, or be rounded in a slot to a number that no longer loads.
constexpr double kLargestValue = 1e6;

// The whole text must be one number from 0 to `kLargestValue`: "12.5" gives 12.5, while "12x",
// "-1" and an empty text give nothing. `from_chars` also accepts "nan", but the range test turns
// it away, as comparisons with NaN are false.
std::optional<double> ParseValue(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number >= 0 && number <= kLargestValue ? std::optional(number) : std::nullopt;
}

void WriteAttributes(const std::vector<int>& ids, const std::vector<double>& values,
                     CloudList& names, CloudList& nums) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    names->push_back(std::to_string(ids[i]));
    // `at` throws when `values` is shorter than `ids`, so each id needs its value at the same
    // index.
    nums->push_back(General(values.at(i)));
  }
}

// An absent column counts as an empty list, so a piece without attributes passes. On false, `ids`
// and `values` may already hold the pairs before the bad one; `ReadPiece` then discards the piece
// they belong to.
bool ReadAttributes(const CloudList& nameColumn, const CloudList& numColumn, std::vector<int>& ids,
                    std::vector<double>& values) {
  const wire::Texts names = nameColumn.value_or(wire::Texts());
  const wire::Texts nums = numColumn.value_or(wire::Texts());
  if (names.size() != nums.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::optional<int> id = ParseInt(names[i]);
    const std::optional<double> value = ParseValue(nums[i]);
    if (!id || AttributeName(*id).empty() || !value) return false;
    ids.push_back(*id);
    values.push_back(*value);
  }
  return true;
}

std::optional<Equip> ReadPiece(const TradeTable& row) {
  // The exact size makes every `Content` index below valid, so a new entry in the enum must also
  // be written by `WriteListing`, in the same place.
  if (!row.content || row.content->size() != kContentSize) return std::nullopt;
  const wire::Texts& content = *row.content;
  const std::optional<int> level = ParseInt(content[kLevel]);
  const std::optional<int> sellprice = ParseInt(content[kSellprice]);
  const std::optional<double> score = ParseValue(content[kScore]);
  // A bought piece is shown all over the game as if it came from the catalogue.
  const bool isPlain = OneLine(content[kName]) == content[kName] &&
                       LastIndex(EquipSlots(), content[kKind]) >= 0 &&
                       std::ranges::count(Rarity, content[kRarity]) > 0;
  if (!level || !sellprice || !score || !isPlain) return std::nullopt;

  Equip piece = {.Name = content[kName],
                 .Kind = content[kKind],
                 .Rarity = content[kRarity],
                 .Effect = OwnColours(content[kEffect]),
                 .Level = *level,
                 .Sellprice = *sellprice,
                 .Score = *score};
  if (!ReadAttributes(row.inherentname, row.inherentnum, piece.Inherent, piece.Innum) ||
      !ReadAttributes(row.additionname, row.additionnum, piece.Addition, piece.Addnum)) {
    return std::nullopt;
  }
  return piece;
}

}  // namespace

TradeTable WriteListing(const Equip& piece, std::string seller, std::string price) {
  TradeTable row;
  row.account = std::move(seller);
  row.num = std::move(price);
  row.kind = "wulin";
  row.content = wire::Texts{piece.Name,
                            piece.Kind,
                            piece.Rarity,
                            piece.Effect,
                            std::to_string(piece.Level),
                            std::to_string(piece.Sellprice),
                            General(piece.Score)};
  WriteAttributes(piece.Inherent, piece.Innum, row.inherentname, row.inherentnum);
  WriteAttributes(piece.Addition, piece.Addnum, row.additionname, row.additionnum);
  return row;
}

std::optional<Listing> ReadListing(const TradeTable& row) {
  // A missing or unreadable price becomes 0, which the `price < 1` test rejects together with real
  // prices of 0 or less. Past that test `row.num` must hold a text, which is why it can be
  // dereferenced below.
  const int price = ParseInt(row.num.value_or("")).value_or(0);
  std::optional<Equip> piece = ReadPiece(row);
  if (!row.objectId || !row.account || price < 1 || !piece) return std::nullopt;
  return Listing{*row.objectId, *row.account, std::string(Trim(*row.num)), price,
                 std::move(*piece)};
}

}  // namespace vantrell
