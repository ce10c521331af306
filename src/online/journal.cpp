#include "online/journal.h"

#include "platform/log.h"

namespace vantrell {

Journal::Journal(Platform& platform, Calls& calls, Account& account, std::string kind,
                 std::function<std::string()> hero)
    : platform(platform),
      calls(calls),
      account(account),
      kind(std::move(kind)),
      hero(std::move(hero)) {
  // Each account keeps entries of its own.
  account.signedIn.Connect([this] { HoldPrices(Entries()); });
}

void Journal::Begin(wire::Row entry, CallTexts texts) {
  if (hero) entry.Put("hero", hero());
  const std::string key = entry.Text("key");
  if (std::ranges::none_of(Entries(), [&](const wire::Row& it) { return it.Text("key") == key; }))
    entry.Put("moves", "1");
  Keep(entry);
  Send(entry, texts);
}

void Journal::Resume(CallTexts texts) {
  for (const wire::Row& entry : Entries()) {
    if (!IsMine(entry) || underWay.contains(entry.Text("key"))) continue;
    if (entry.Text("key").empty() || !steps.isWhole(entry)) {
      LogError("A {} kept on this device is damaged, and is dropped: {}", kind,
               wire::Write({entry}));
      steps.giveBack(entry);
      Forget(entry.Text("key"));
      continue;
    }
    Send(entry, texts);
  }
}

bool Journal::IsMine(const wire::Row& entry) const {
  const std::string owner = entry.Text("hero");
  return !hero || owner.empty() || owner == hero();
}

void Journal::Send(const wire::Row& entry, CallTexts texts) {
  const std::string key = entry.Text("key");
  if (!underWay.insert(key).second) return;
  steps.holdAside(entry);
  const wire::Row change =
      steps.change && MovesRecord(entry) ? ChangeRow(steps.change(entry)) : wire::Row();
  steps.send(entry, key, change,
             calls.Await(
                 texts, [this, entry] { Heard(entry, std::nullopt); },
                 [this, entry](const CloudFailure& failure) { Heard(entry, failure); }));
}

// An outcome that comes after the session has ended is left for the next one to ask again.
void Journal::Heard(const wire::Row& entry, const CloudError& outcome) {
  const std::string key = entry.Text("key");
  if (outcome && outcome->LeavesOutcomeOpen()) {
    underWay.erase(key);
    return steps.tellOpen(entry, *outcome);
  }
  if (!account.IsSignedIn()) {
    underWay.erase(key);
    return;
  }
  if (outcome) {
    steps.giveBack(entry);
    Forget(key);
    underWay.erase(key);
    return;
  }
  steps.storeOutcome(entry, [this, entry, key](bool stored) {
    if (!stored) {
      underWay.erase(key);
      return;
    }
    Finish(entry);
  });
}

void Journal::Finish(const wire::Row& entry) {
  const std::string key = entry.Text("key");
  const auto done = [this, entry, key] {
    Forget(key);
    underWay.erase(key);
    steps.tellDone(entry);
  };
  if (!steps.change) return done();
  if (MovesRecord(entry)) return account.ReadBack(steps.change(entry), done);
  account.ChangeKept(steps.change(entry), RecordKey(entry),
                     [this, key, done](const CloudError& outcome) {
                       if (!outcome) return done();
                       underWay.erase(key);  // to be asked again
                     });
}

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
  AdoptAsWritten();
  const std::string text = platform.preferences.GetString(Preference());
  try {
    return text.empty() ? wire::Rows() : wire::ReadAnswer(text);
  } catch (const wire::Refusal&) {
    // Set aside as it is, so that it is told once and the next trades can be kept. It is not an
    // answer, so the reader's words about it are beside the point.
    LogError("The {} entries kept on this device cannot be read, and are set aside as \"{}\"", kind,
             Preference() + " damaged");
    platform.preferences.SetString(Preference() + " damaged", text);
    platform.preferences.SetString(Preference(), "");
    return {};
  }
}

wire::Row Journal::EntryFor(const CloudTable& row) const {
  for (wire::Row& entry : Entries()) {
    if (entry.Text("objectId") == row.objectId) return std::move(entry);
  }
  wire::Row entry = {{"key", NewRequestKey()}};
  row.write(entry, true);
  return entry;
}

std::string Journal::Preference() const {
  // An address written with or without its last slash names the same server.
  std::string_view server = platform.settings.cloudServer;
  while (server.ends_with('/')) server.remove_suffix(1);
  return fmt::format("{} {} {}", kind, server, account.Name());
}

void Journal::AdoptAsWritten() const {
  // Earlier games filed entries under the address exactly as the settings wrote it.
  const std::string written =
      fmt::format("{} {} {}", kind, platform.settings.cloudServer, account.Name());
  if (written == Preference()) return;
  const std::string text = platform.preferences.GetString(written);
  if (text.empty() || !platform.preferences.GetString(Preference()).empty()) return;
  platform.preferences.SetString(Preference(), text);
  platform.preferences.SetString(written, "");
}

void Journal::Store(const wire::Rows& entries) {
  platform.preferences.SetString(Preference(), wire::Write(entries));
  HoldPrices(entries);
  changed.Emit();
}

void Journal::HoldPrices(const wire::Rows& entries) {
  if (!steps.price) return;
  RecordChange held;
  for (const wire::Row& entry : entries) {
    if (!steps.isWhole(entry)) continue;
    const RecordChange price = steps.price(entry);
    held.wulin = Sum(held.wulin, price.wulin);
    held.point = Sum(held.point, price.point);
  }
  account.Hold(kind, held);
}

}  // namespace vantrell
