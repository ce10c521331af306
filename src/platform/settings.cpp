/*
 * Loads the deployment settings from one or two TOML files into a `Settings`. Both files are
 * flattened into one map of dotted names, where the user's own values overwrite the shipped ones.
 * `LoadSettings` then takes the values out one by one, checking type and content, and finally
 * refuses whatever is left in the map. The first problem throws a `FileError`, so no half-filled
 * result is returned.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <deque>
#include <map>

#include "platform/network.h"

namespace vantrell {
namespace {

/// The settings of several files by dotted name, a later file winning. Each is taken once.
class SettingsReader {
 public:
  void Add(const Path& file) {
    try {
      Flatten(files.emplace_back(toml::parse(ReadFile(file), file.string())), "");
    } catch (const toml::parse_error& error) {
      throw FileError(
          fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
    }
  }

  /// `expected` completes the sentence "it must be …".
  template <class T, class Test>
  T Take(const std::string& name, std::string_view expected, Test isValid) {
    // Extracting removes the name but leaves the node alive in its table; a second `Take` of the
    // same name would report it missing.
    const auto entry = unread.extract(name);
    if (!entry) throw FileError(fmt::format("the setting {} is missing", name));
    const std::optional<T> value = entry.mapped()->value<T>();
    // A wrong type gives no value, as does a number that `int` cannot hold, so `isValid` sees only
    // converted values.
    if (!value || !isValid(*value)) {
      Refuse(name, *entry.mapped(), fmt::format("must be {}", expected));
    }
    return *value;
  }

  void RefuseTheRest() const {
    for (const auto& [name, node] : unread) Refuse(name, *node, "is unknown");
  }

 private:
  void Flatten(const toml::table& table, const std::string& prefix) {
    for (const auto& [key, node] : table) {
      const std::string name = prefix + std::string(key.str());
      if (node.is_table()) {
        Flatten(*node.as_table(), name + ".");
      } else {
        // Assignment, not insertion, lets the later file win. An array counts as one value;
        // `lines` under `[chat]` arrives as `chat.lines`.
        unread[name] = &node;
      }
    }
  }

  // Never quotes the value: some settings are secrets.
  [[noreturn]] static void Refuse(std::string_view name, const toml::node& node,
                                  std::string_view why) {
    const toml::source_region& where = node.source();
    throw FileError(
        fmt::format("{}:{}: the setting {} {}", *where.path, where.begin.line, name, why));
  }

  // A deque does not move its tables as it grows, so the pointers in `unread` survive the next
  // `Add`.
  std::deque<toml::table> files;
  std::map<std::string, const toml::node*> unread;
};

bool IsFileKey(const std::string& key) {
  return key.size() == 32 && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPlacement(const std::string& id) {
  return id.size() == 11 && id.find_first_not_of("0123456789abcdef") == id.npos;
}

bool IsServerOrNone(const std::string& server) { return server.empty() || IsServerAddress(server); }

bool IsFileOrNone(const std::string& file) {
  std::error_code unreadable;
  // With the error code, a path that cannot be examined counts as no file instead of throwing, so
  // the refusal still names the setting.
  return file.empty() || std::filesystem::is_regular_file(file, unreadable);
}

}  // namespace

Settings LoadSettings(const Path& shipped, const std::optional<Path>& own) {
  SettingsReader reader;
  reader.Add(shipped);
  if (own) reader.Add(*own);

  Settings settings;
  settings.damn = reader.Take<std::string>("files.key", "a text of 32 digits", IsFileKey);
  const auto text = [&](const std::string& name) {
    return reader.Take<std::string>(name, "a text", [](const std::string&) { return true; });
  };
  // Filled in the order of the struct's members; they are all strings, so a swap would still
  // compile.
  settings.gifts = {text("gifts.luck"), text("gifts.outfit"), text("gifts.money"),
                    text("gifts.training"), text("gifts.test_panel")};
  settings.playersGroup = text("about.players_group");
  constexpr std::string_view kAddress = "empty, or an address such as \"https://host:port\"";
  settings.cloudServer = reader.Take<std::string>("online.server", kAddress, IsServerOrNone);
  settings.cloudCertificate =
      reader.Take<std::string>("online.certificate", "empty, or a file", IsFileOrNone);
  settings.timeServer = reader.Take<std::string>("online.time_server", kAddress, IsServerOrNone);
  settings.pictureFolder = text("developer.picture_folder");
  const auto within = [&](const std::string& name, int least, int most) {
    return reader.Take<int>(name, fmt::format("a whole number from {} to {}", least, most),
                            [=](int number) { return number >= least && number <= most; });
  };
  settings.chat = {within("chat.lines", 1, 500),
                   static_cast<float>(within("chat.cool_down", 0, 3600)),
                   static_cast<float>(within("chat.poll_period", 1, 3600))};
  settings.advertising = {text("advertising.app_id"), text("advertising.app_key"),
                          reader.Take<std::string>("advertising.placement",
                                                   "11 lowercase hexadecimal digits", IsPlacement)};
  // Must follow the last `Take`, since a setting not yet taken would be refused as unknown, just
  // like a misspelt name.
  reader.RefuseTheRest();
  return settings;
}

}  // namespace vantrell
