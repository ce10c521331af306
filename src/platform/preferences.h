#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/files.h"

namespace vantrell {

/// A few choices kept across runs. Every change is written at once; when that fails it is logged,
/// and the value still holds for this run.
class Preferences {
 public:
  explicit Preferences(Path file);

  /// 0 when missing.
  int GetInt(const std::string& key) const;
  /// Empty when missing.
  std::string GetString(const std::string& key) const;
  // These say whether the file holds the value now; either way, this game reads it from now on.
  bool SetInt(const std::string& key, int value) { return Set(key, value); }
  bool SetString(const std::string& key, std::string value) { return Set(key, std::move(value)); }
  /// Every key that has a value, in order.
  std::vector<std::string> Keys() const;

 private:
  using Value = std::variant<int, std::string>;

  /// Takes the values that the text holds.
  void Read(std::string_view text);
  template <class T>
  T Get(const std::string& key) const;
  bool Set(const std::string& key, Value value);

  Path file;
  std::map<std::string, Value> values;
};

}  // namespace vantrell
