#include "online/journal.h"

#include "platform/log.h"

namespace vantrell {

void Journal::Keep(const wire::Row& entry) {
  wire::Rows entries = Entries();
  const std::string key = entry.Text("key");
  const auto same =
      std::ranges::find(entries, key, [](const wire::Row& it) { return it.Text("key"); });
  if (same == entries.end()) {
    entries.push_back(entry);
  } else {
    *same = entry;
  }
  Store(entries);
}

void Journal::Forget(const std::string& key) {
  wire::Rows entries = Entries();
  std::erase_if(entries, [&](const wire::Row& entry) { return entry.Text("key") == key; });
  Store(entries);
}

wire::Rows Journal::Entries() const {
  const std::string text = platform.preferences.GetString(Preference());
  try {
    return text.empty() ? wire::Rows() : wire::ReadAnswer(text);
  } catch (const wire::Refusal& refusal) {
    LogError("The requests kept as {} cannot be read: {}", kind, refusal.what());
    return {};
  }
}

wire::Row Journal::EntryFor(const CloudTable& row) {
  for (wire::Row& entry : Entries()) {
    if (entry.Text("objectId") == row.objectId) return std::move(entry);
  }
  wire::Row entry = {{"key", NewRequestKey()}};
  row.write(entry, true);
  Keep(entry);
  return entry;
}

std::string Journal::Preference() const {
  return fmt::format("{} {} {}", kind, platform.settings.cloudServer, account.Name());
}

void Journal::Store(const wire::Rows& entries) {
  platform.preferences.SetString(Preference(), wire::Write(entries));
}

}  // namespace vantrell
