#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrell {

/// The faults that the checks have found, one line each, in the order found.
class Report {
 public:
  /// `subject` is what a writer would search for: a record, such as "item 锅巴", or a file and
  /// line.
  template <class... Arguments>
  void Add(std::string_view subject, fmt::format_string<Arguments...> fault,
           Arguments&&... arguments) {
    lines.push_back(
        fmt::format("{}: {}", subject, fmt::format(fault, std::forward<Arguments>(arguments)...)));
  }

  const std::vector<std::string>& Lines() const { return lines; }

 private:
  std::vector<std::string> lines;
};

/// How a report names a record.
inline std::string Subject(std::string_view noun, std::string_view name) {
  return fmt::format("{} {}", noun, name);
}

}  // namespace vantrell
