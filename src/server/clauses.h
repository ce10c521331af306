#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "server/database.h"
#include "server/tables.h"
#include "wire/wire.h"

namespace vantrell::server {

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

// Whether the row is missing or another's is none of the caller's business.
[[noreturn]] inline void RefuseRow() {
  throw wire::Refusal(wire::Code::kNotFound, "there is no such row to change");
}

}  // namespace vantrell::server
