/*
 * Keeps integers and strings in a map backed by a TOML file: the constructor loads the file, and a
 * changed value rewrites it whole. A missing file gives an empty map. The map changes before the
 * file does, so a failed write leaves the new value in force for this run.
 */
#include "platform/preferences.h"

#include <toml++/toml.h>

#include <sstream>

#include "platform/log.h"
#include "platform/text.h"

namespace vantrell {

void Preferences::Read(std::string_view text) {
  for (const auto& [key, node] : toml::parse(text)) {
    // `emplace` keeps a value that is already held. A repeated key makes the whole text fail to
    // parse, and in the reading line by line that follows, the first of the two wins.
    if (const auto value = node.value_exact<std::string>()) values.emplace(key.str(), *value);
    if (const auto number = node.value<int>()) values.emplace(key.str(), *number);
  }
}

Preferences::Preferences(Path file) : file(std::move(file)) {
  std::error_code ignored;
  if (!exists(this->file, ignored)) return;
  std::string text;
  try {
    text = ReadFile(this->file);
    Read(text);
  } catch (const std::runtime_error& error) {
    // Kept as it is beside the next, as a damaged slot is, with what trades it held. Each value
    // stands on a line of its own, so every whole line is read.
    const Path aside = this->file.string() + ".damaged";
    try {
      WriteFile(aside, text);
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): told below
    }
    LogError("The preferences cannot be read whole, and are kept as {}: {}",
             aside.filename().string(), error.what());
    values.clear();
    // A broken line fails alone: of "a = 1", "b =" and "c = 3", the keys a and c survive.
    for (const std::string_view line : Split(text, '\n')) {
      try {
        Read(line);
      } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): that line is lost
      }
    }
  }
}

template <class T>
T Preferences::Get(const std::string& key) const {
  const auto found = values.find(key);
  // A value of the other type counts as missing, so `GetInt` gives 0 for a key that holds a
  // string.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{};
}

int Preferences::GetInt(const std::string& key) const { return Get<int>(key); }
std::string Preferences::GetString(const std::string& key) const { return Get<std::string>(key); }

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : values) keys.push_back(entry.first);
  return keys;
}

bool Preferences::Set(const std::string& key, Value value) {
  if (const auto found = values.find(key); found != values.end() && found->second == value) {
    return true;
  }
  values.insert_or_assign(key, std::move(value));

  toml::table table;
  for (const auto& entry : values) {
    std::visit([&](const auto& held) { table.insert(entry.first, held); }, entry.second);
  }
  std::ostringstream text;
  // The flags leave out multi-line strings, so a line break within a value is written as an
  // escape. The constructor's recovery line by line depends on this.
  text << toml::toml_formatter(table, toml::format_flags::allow_unicode_strings) << '\n';
  try {
    WriteFile(file, text.str());
  } catch (const FileError& error) {
    LogError("The preferences cannot be written: {}", error.what());
    return false;
  }
  return true;
}

}  // namespace vantrell
