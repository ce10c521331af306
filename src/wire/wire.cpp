/*
 * Writes requests, rows and refusals as JSON and reads them back. Values pass through `ToJson` one
 * way and `ToValue` the other, which admits only texts, lists of texts and integers that fit an
 * `int`. The two readers differ in strictness: `ReadRequest` refuses whatever it does not know or
 * cannot hold, while `ReadAnswer` drops such values from a row. A refusal travels as a code and a
 * text, and `ReadAnswer` throws it again on the other side.
 */
#include "wire/wire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace vantrell::wire {
namespace {

using Json = nlohmann::json;

// More than any table has. Filling a row takes time by the square of its columns.
constexpr std::size_t kMostColumns = 32;

// Serves both `Write` and `ReadRequest`, so a text member added here is sent and understood alike.
constexpr std::pair<const char*, std::string Request::*> kTextMembers[] = {
    {"table", &Request::table},
    {"id", &Request::id},
    {"key", &Request::key},
    {"descending", &Request::descending},
};

Json ToJson(const Row& row) {
  Json object = Json::object();
  for (const auto& [key, value] : row) {
    object.emplace(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  return object;
}

std::string Dump(const Json& json) {
  // Bytes that are not UTF-8 become U+FFFD; the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> ToValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  // `all_of` holds for an empty array, so `[]` is an empty list of texts.
  if (json.is_array() && std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_string))) {
    return json.get<Texts>();
  }
  using Limits = std::numeric_limits<int>;
  if (!json.is_number_integer()) return std::nullopt;
  // A double holds every `int` exactly and keeps larger numbers large, so 2147483648 is turned
  // down here instead of wrapping round in `get<int>`.
  const double number = json.get<double>();
  if (number < Limits::min() || number > Limits::max()) return std::nullopt;
  return json.get<int>();
}

Row ToRow(const Json& object) {
  Row row;
  if (!object.is_object() || object.size() > kMostColumns) return row;
  for (const auto& [key, json] : object.items()) {
    if (std::optional<Value> value = ToValue(json)) row.Put(key, std::move(*value));
  }
  return row;
}

Row RequireRow(const Json& object) {
  Row row = ToRow(object);
  // A value that `ToRow` dropped makes the counts differ, and 33 columns give an empty row, 0
  // against 33. Null and `[]` have size 0 too, so only the test for an object stops them.
  if (!object.is_object() || std::ranges::size(row) != object.size()) {
    throw Refusal(Code::kBadRequest, "a row holds a few texts, integers and lists of texts");
  }
  return row;
}

template <class T>
T Require(const Json& json, const std::string& member) {
  const std::optional<Value> value = ToValue(json);
  if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
  throw Refusal(Code::kBadRequest, "the member " + member + " is of the wrong type");
}

}  // namespace

// Keeps one column per key: a later value replaces the earlier one in its old place.
void Row::Put(std::string_view key, Value value) {
  const auto found = std::ranges::find(columns, key, &Column::first);
  if (found == columns.end()) {
    columns.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

const Value* Row::Find(std::string_view key) const {
  const auto found = std::ranges::find(columns, key, &Column::first);
  return found == columns.end() ? nullptr : &found->second;
}

std::string Write(const Request& request) {
  Json json = Json::object();
  for (const auto& [name, member] : kTextMembers) {
    // Empty members are not sent, and `ReadRequest` leaves an absent one as a new `Request` has
    // it.
    if (!(request.*member).empty()) json[name] = request.*member;
  }
  if (!std::ranges::empty(request.row)) json["row"] = ToJson(request.row);
  if (!std::ranges::empty(request.change)) json["change"] = ToJson(request.change);
  if (!std::ranges::empty(request.where)) json["where"] = ToJson(request.where);
  if (request.limit != kMostRows) json["limit"] = request.limit;
  return Dump(json);
}

std::string Write(const Rows& rows) {
  Json json;
  // An array even when there are no rows, because `ReadAnswer` knows success by it.
  Json& list = json["rows"] = Json::array();
  for (const Row& row : rows) list.push_back(ToJson(row));
  return Dump(json);
}

std::string Write(const Refusal& refusal) {
  return Dump(ToJson({{"code", static_cast<int>(refusal.code)}, {"error", refusal.what()}}));
}

Request ReadRequest(std::string_view text) {
  // With exceptions off, broken JSON gives a discarded value, which is no object and so meets the
  // same refusal.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) throw Refusal(Code::kBadRequest, "the body is no JSON object");
  Request request;
  for (const auto& [name, value] : json.items()) {
    const auto known =
        std::ranges::find(kTextMembers, name, [](auto& entry) { return entry.first; });
    if (known != std::end(kTextMembers)) {
      request.*known->second = Require<std::string>(value, name);
    } else if (name == "row" || name == "where" || name == "change") {
      (name == "row"     ? request.row
       : name == "where" ? request.where
                         : request.change) = RequireRow(value);
    } else if (name == "limit") {
      request.limit = Require<int>(value, name);
    } else {
      throw Refusal(Code::kBadRequest, "the request has an unknown member");
    }
  }
  return request;
}

Rows ReadAnswer(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  // `find` gives `end` for anything but an object, so broken JSON falls through to the refusal
  // below.
  if (const auto list = json.find("rows"); list != json.end() && list->is_array()) {
    Rows rows;
    for (const Json& row : *list) rows.push_back(ToRow(row));
    return rows;
  }
  const Row refusal = ToRow(json);
  const std::optional<int> code = refusal.Get<int>("code");
  // Reached by an answer with neither rows nor an integer code, such as an HTML error page.
  if (!code) throw Refusal(Code::kUnavailable, "no backend answered");
  throw Refusal(static_cast<Code>(*code), refusal.Text("error"));
}

}  // namespace vantrell::wire
