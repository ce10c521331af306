#include "online/journal.h"

#include "core/envelope.h"
#include "core/stored_form.h"
#include "platform/log.h"
#include "platform/text.h"

namespace vantrell {
namespace {

// The steps of a trade that reach the slot, as its notes name them.
constexpr std::string_view kAside = "aside";
constexpr std::string_view kGiven = "given";

/// One written form for each server: the scheme and the host in small letters, the port that the
/// scheme implies written out, no slash at the end, and this machine's loopback by its number. So
/// the same server, however the settings write it, finds its trades, and no other server does.
std::string ServerName(std::string_view address) {
  std::string name(Trim(address));
  while (name.ends_with('/')) name.pop_back();
  const std::size_t scheme = name.find("://");
  if (scheme == std::string::npos) return name;
  const std::size_t hostStart = scheme + 3;
  const std::size_t pathStart = std::min(name.find('/', hostStart), name.size());
  for (std::size_t i = 0; i < pathStart; ++i) {
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  }
  std::string host = name.substr(hostStart, pathStart - hostStart);
  const std::string path = name.substr(pathStart);
  const std::string protocol = name.substr(0, scheme);
  std::string port;
  const std::size_t colon = host.rfind(':');
  if (colon != std::string::npos && host.find(']', colon) == std::string::npos) {
    port = host.substr(colon + 1);
    host.resize(colon);
  }
  if (port.empty()) port = protocol == "https" ? "443" : protocol == "http" ? "80" : "";
  if (host == "localhost") host = "127.0.0.1";
  return fmt::format("{}://{}{}{}{}", protocol, host, port.empty() ? "" : ":", port, path);
}

}  // namespace

bool IsTradeKeptFor(const Preferences& preferences, const std::string& hero) {
  for (const std::string& key : preferences.Keys()) {
    wire::Rows entries;
    try {
      entries = wire::ReadAnswer(preferences.GetString(key));
    } catch (const std::exception&) {
      continue;  // no journal's, or a damaged one that has been set aside
    }
    if (std::ranges::count(entries, hero, [](const wire::Row& it) { return it.Text("hero"); }) > 0)
      return true;
  }
  return false;
}

Journal::Journal(Core& core, Calls& calls, Account& account, std::string kind, SaveSlots* slots)
    : core(core),
      platform(core.platform),
      calls(calls),
      account(account),
      kind(std::move(kind)),
      slots(slots) {
  // Each account keeps entries of its own.
  account.signedIn.Connect([this] {
    Adopt();
    HoldPrices(Entries());
  });
}

bool Journal::Begin(wire::Row entry, CallTexts texts) {
  if (slots) entry.Put("hero", slots->MarkHero());
  const std::string key = entry.Text("key");
  if (std::ranges::none_of(Entries(), [&](const wire::Row& it) { return it.Text("key") == key; }))
    entry.Put("moves", "1");
  // A trade that the device could not find again after a stop is never sent.
  if (!Keep(entry)) {
    core.feedback.MessageShow("<color=red>交易未能记下</color>，请检查存储空间");
    core.feedback.InfoShow("交易未能记下，请检查存储空间！");
    return false;
  }
  return TakeAsideAndSend(entry, texts);
}

void Journal::Resume(CallTexts texts) {
  Adopt();
  for (wire::Row& entry : Entries()) {
    if (!IsMine(entry) || underWay.contains(entry.Text("key"))) continue;
    const bool isWhole = !entry.Text("key").empty() && steps.isWhole(entry);
    if (!BringUpToDate(entry, isWhole)) continue;
    if (!isWhole) {
      LogError("A {} kept on this device is damaged, and is dropped: {}", kind,
               wire::Write({entry}));
      steps.tellRefused(entry, wire::Code::kBadRequest);
      Drop(entry);
      continue;
    }
    TakeAsideAndSend(entry, texts);
  }
}

bool Journal::IsMine(const wire::Row& entry) const {
  return !IsOthers(entry) || IsHeroGone(entry.Text("hero"));
}

bool Journal::IsOthers(const wire::Row& entry) const {
  const std::string owner = entry.Text("hero");
  return slots && !owner.empty() && owner != slots->HeroMark();
}

bool Journal::IsHeroGone(const std::string& owner) const {
  const std::size_t split = owner.find('\n');
  if (split == std::string::npos) return false;
  try {
    const Path file = SlotFile(platform, owner.substr(0, split));
    std::error_code ignored;
    if (!exists(file, ignored)) return true;
    const SaveData save = FromJson<SaveData>(ReadEnvelope(file, platform.settings.damn));
    return save.SaveName.empty() || save.SaveName.front() != owner.substr(split + 1);
  } catch (const FileError&) {
    return false;  // a slot that cannot be read now may be mended
  }
}

// An earlier game's entry, kept before requests carried their change, took aside at each sending
// and noted nothing; an entry whose hero is gone took aside from that hero. Either is made this
// hero's, with what it gives away out of this slot and noted so, as a new entry has it.
bool Journal::BringUpToDate(wire::Row& entry, bool isWhole) {
  const bool isEarlier = entry.Find("moves") == nullptr;
  const bool isOrphan = IsOthers(entry);  // only this hero's are read, so its hero is gone
  if (!isEarlier && !isOrphan) return true;
  if (steps.takeAside && !IsNoted(entry, kAside)) {
    // What is still in the slot leaves it now; a damaged entry cannot say what that is.
    const bool taken = isWhole && steps.takeAside(entry);
    if (!WriteNoted(entry, kAside)) {
      if (taken) steps.putBack(entry);
      return false;
    }
  }
  if (isEarlier) entry.Put("moves", "0");
  if (isOrphan) entry.Put("hero", slots->MarkHero());
  Keep(entry);  // else brought again when it is read again, which finds the note
  return true;
}

bool Journal::TakeAsideAndSend(const wire::Row& entry, CallTexts texts) {
  if (underWay.contains(entry.Text("key"))) return true;
  if (!TakeAside(entry)) return false;
  SendRequest(entry, texts);
  return true;
}

// What the trade gives away leaves the slot before the request can be carried out, so that it is
// never both in the slot and the backend's; a slot that cannot be written sends nothing.
bool Journal::TakeAside(const wire::Row& entry) {
  if (!steps.takeAside || IsNoted(entry, kAside) || !steps.takeAside(entry)) return true;
  if (WriteNoted(entry, kAside)) return true;
  steps.putBack(entry);
  Forget(entry.Text("key"));
  return false;
}

// The busy dialog stays up from the request until its effect is stored, and not only while the
// request itself is out: the trade's dialog must not be tapped again in between.
void Journal::SendRequest(const wire::Row& entry, CallTexts texts) {
  const std::string key = entry.Text("key");
  if (!underWay.emplace(key, !texts.busy.empty()).second) return;
  if (!texts.busy.empty()) calls.HoldBusy(texts.busy);
  const wire::Row change =
      steps.change && MovesRecord(entry) ? account.Carried(steps.change(entry)) : wire::Row();
  const int session = account.Session();
  const auto heard = [this, entry, session](const CloudError& outcome) {
    Heard(entry, outcome, session);
  };
  steps.send(entry, key, change,
             calls.Await(
                 texts, [heard] { heard(std::nullopt); },
                 [heard](const CloudFailure& failure) { heard(failure); }));
}

// An outcome that comes after the session has ended is left for the next one of that account to
// ask again.
void Journal::Heard(const wire::Row& entry, const CloudError& outcome, int session) {
  const std::string key = entry.Text("key");
  if (outcome && outcome->LeavesOutcomeOpen()) {
    Settle(key);
    return steps.tellOpen(entry, *outcome);
  }
  if (!account.IsSignedIn() || account.Session() != session) return Settle(key);
  if (outcome) {
    Drop(entry);
    const auto told = [this, entry, key, why = outcome->code] {
      Settle(key);
      changed.Emit();
      steps.tellRefused(entry, why);
    };
    // What the backend holds is learnt first, which another device may have changed: the player
    // sees the record's counts, and is told why from them. A change of its own has read it.
    if (!steps.change) return told();
    return account.ReadBack(steps.change(entry), told, false);
  }
  // What was given is noted in the slot with it: it is never given twice, nor guessed from the
  // bag.
  if (!steps.give || IsNoted(entry, kGiven) || !steps.give(entry, [this, entry] { Given(entry); }))
    Finish(entry);
}

void Journal::Given(const wire::Row& entry) {
  if (WriteNoted(entry, kGiven)) return Finish(entry);
  // To be given again when it is asked again.
  steps.takeBack(entry);
  Settle(entry.Text("key"));
}

void Journal::Finish(const wire::Row& entry) {
  const std::string key = entry.Text("key");
  const auto done = [this, entry, key] {
    Forget(key);
    Settle(key);
    steps.tellDone(entry);
  };
  if (!steps.change) return done();
  if (MovesRecord(entry)) return account.ReadBack(steps.change(entry), done);
  account.ChangeKept(steps.change(entry), RecordKey(entry),
                     [this, key, done](const CloudError& outcome) {
                       if (!outcome) return done();
                       Settle(key);  // to be asked again
                     });
}

void Journal::Settle(const std::string& key) {
  const auto settled = underWay.extract(key);
  if (settled && settled.mapped()) calls.LetGo();
}

void Journal::Drop(const wire::Row& entry) {
  if (IsNoted(entry, kAside)) {
    steps.putBack(entry);
    Unnote(entry, kAside);
    if (slots) slots->SaveInPlace();
  }
  Forget(entry.Text("key"));
}

bool Journal::Keep(const wire::Row& entry) {
  const wire::Rows before = Entries();
  wire::Rows entries = before;
  const std::string key = entry.Text("key");
  const auto same =
      std::ranges::find(entries, key, [](const wire::Row& it) { return it.Text("key"); });
  if (same == entries.end()) {
    entries.push_back(entry);
  } else {
    *same = entry;
  }
  if (Store(entries)) return true;
  Store(before);  // what this game goes on from is what the next one would find
  return false;
}

void Journal::Forget(const std::string& key) {
  wire::Rows entries = Entries();
  std::erase_if(entries, [&](const wire::Row& entry) { return entry.Text("key") == key; });
  Store(entries);
  // Its notes go with the slot's next write.
  if (slots) {
    std::erase_if(core.saveData.SaveName, [&](const std::string& note) {
      return note.ends_with(fmt::format(" {} {}", kind, key));
    });
  }
}

wire::Rows Journal::Entries() const {
  try {
    const std::string text = platform.preferences.GetString(Preference());
    return text.empty() ? wire::Rows() : wire::ReadAnswer(text);
  } catch (const wire::Refusal&) {
    return {};  // set aside at the login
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

std::string Journal::Note(const wire::Row& entry, std::string_view step) const {
  return fmt::format("{} {} {}", step, kind, entry.Text("key"));
}

bool Journal::IsNoted(const wire::Row& entry, std::string_view step) const {
  return slots && std::ranges::count(core.saveData.SaveName, Note(entry, step)) > 0;
}

bool Journal::WriteNoted(const wire::Row& entry, std::string_view step) {
  if (!slots) return true;
  slots->MarkHero();  // which stands first in the list
  core.saveData.SaveName.push_back(Note(entry, step));
  if (slots->SaveInPlace()) return true;
  Unnote(entry, step);
  return false;
}

void Journal::Unnote(const wire::Row& entry, std::string_view step) {
  std::erase(core.saveData.SaveName, Note(entry, step));
}

std::string Journal::Preference() const {
  return fmt::format("{} {} {}", kind, ServerName(platform.settings.cloudServer), account.Name());
}

void Journal::Adopt() {
  Preferences& preferences = platform.preferences;
  const std::string own = Preference();
  const std::string prefix = kind + " ";
  const std::string suffix = " " + account.Name();
  wire::Rows entries = Entries();
  bool adopted = false;
  for (const std::string& other : preferences.Keys()) {
    if (other == own || !other.starts_with(prefix) || !other.ends_with(suffix)) continue;
    const std::string_view written =
        std::string_view(other).substr(prefix.size(), other.size() - prefix.size() - suffix.size());
    if (ServerName(written) != ServerName(platform.settings.cloudServer)) continue;
    try {
      const std::string text = preferences.GetString(other);
      for (wire::Row& entry : text.empty() ? wire::Rows() : wire::ReadAnswer(text)) {
        entries.push_back(std::move(entry));
      }
      adopted = true;
      preferences.SetString(other, "");
    } catch (
        const wire::Refusal&) {  // NOLINT(bugprone-empty-catch): set aside below, under its own
    }
  }
  if (adopted) Store(entries);

  // A list that cannot be read is set aside as it is, so that it is told once and the next trades
  // can be kept. It is not an answer, so the reader's words about it are beside the point.
  const std::string text = preferences.GetString(own);
  try {
    if (!text.empty()) wire::ReadAnswer(text);
  } catch (const wire::Refusal&) {
    LogError("The {} entries kept on this device cannot be read, and are set aside as \"{}\"", kind,
             own + " damaged");
    preferences.SetString(own + " damaged", text);
    preferences.SetString(own, "");
  }
}

bool Journal::Store(const wire::Rows& entries) {
  const bool stored = platform.preferences.SetString(Preference(), wire::Write(entries));
  HoldPrices(Entries());
  changed.Emit();
  return stored;
}

void Journal::HoldPrices(const wire::Rows& entries) {
  if (!steps.price) return;
  RecordChange held;
  for (const wire::Row& entry : entries) {
    if (!steps.isWhole(entry)) continue;
    const RecordChange price = steps.price(entry);
    held.wulin = Sum(held.wulin, price.wulin);
    held.point = Sum(held.point, price.point);
    held.energy = Sum(held.energy, price.energy);
    held.trade = Sum(held.trade, price.trade);
  }
  account.Hold(kind, held);
}

}  // namespace vantrell
