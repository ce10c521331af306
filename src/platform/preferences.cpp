#include "platform/preferences.h"

#include <toml++/toml.h>

#include <sstream>

#include "platform/log.h"

namespace vantrell {

Preferences::Preferences(Path file) : file(std::move(file)) {
  std::error_code ignored;
  if (!exists(this->file, ignored)) return;
  try {
    for (const auto& [key, node] : toml::parse(ReadFile(this->file))) {
      if (const auto text = node.value_exact<std::string>()) values.emplace(key.str(), *text);
      if (const auto number = node.value<int>()) values.emplace(key.str(), *number);
    }
  } catch (const std::runtime_error& error) {
    LogError("The preferences cannot be read and start empty: {}", error.what());
  }
}

template <class T>
T Preferences::Get(const std::string& key) const {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{};
}

int Preferences::GetInt(const std::string& key) const { return Get<int>(key); }
std::string Preferences::GetString(const std::string& key) const { return Get<std::string>(key); }

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) keys.push_back(key);
  return keys;
}

void Preferences::Set(const std::string& key, Value value) {
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values.insert_or_assign(key, std::move(value));

  toml::table table;
  for (const auto& entry : values) {
    std::visit([&](const auto& held) { table.insert(entry.first, held); }, entry.second);
  }
  std::ostringstream text;
  text << toml::toml_formatter(table, toml::format_flags::allow_unicode_strings) << '\n';
  try {
    WriteFile(file, text.str());
  } catch (const FileError& error) {
    LogError("The preferences cannot be written: {}", error.what());
  }
}

}  // namespace vantrell
