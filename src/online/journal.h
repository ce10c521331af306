#pragma once

#include <map>

#include "core/save_slots.h"
#include "online/account.h"

namespace vantrell {

/// The key of the change that a trade kept by an earlier game makes to the record after its
/// request, so that it counts once too.
inline std::string RecordKey(const wire::Row& entry) { return entry.Text("key") + " record"; }
/// Whether the entry's request carries its change of the record, for the backend to make with
/// it; a trade kept by an earlier game changes the record by a request of its own after it.
inline bool MovesRecord(const wire::Row& entry) { return entry.Text("moves") == "1"; }

/// Whether a trade that this device keeps, for any account on any backend, is still to be
/// finished by that hero in that slot: `hero` is as `SaveSlots::HeroMark` gives it.
bool IsTradeKeptFor(const Preferences& preferences, const std::string& hero);

/// What one kind of kept trade is: what it takes from the hero and the record, what it gives, and
/// what the player is told at each step. Only `send` must be given; the journal does the rest.
struct TradeSteps {
  /// Whether the entry can still be carried on; one that cannot is damaged.
  std::function<bool(const wire::Row& entry)> isWhole = [](const wire::Row&) { return true; };
  /// Takes out of the hero's save what the trade gives away, before its request goes out, and
  /// says whether it took anything. The journal writes the slot with it, once.
  std::function<bool(const wire::Row& entry)> takeAside;
  /// Puts back what `takeAside` took, for a request that the backend refused: what the entry
  /// notes as out of the slot, which for a trade kept by an earlier game left it at that game's
  /// sending or at this one's reading.
  std::function<void(const wire::Row& entry)> putBack = [](const wire::Row&) {};
  /// What the trade may take from the record: held aside from its keeping until it is forgotten,
  /// whichever hero keeps it.
  std::function<RecordChange(const wire::Row& entry)> price;
  /// What the trade's request adds to the record, if it changes it.
  std::function<RecordChange(const wire::Row& entry)> change;
  /// Sends the entry's request under its key, carrying `change` for the backend to make with it;
  /// `heard` takes the outcome.
  std::function<void(const wire::Row& entry, const std::string& key, const wire::Row& change,
                     Cloud::Done heard)>
      send;
  /// Puts into the hero's save what a request that the backend carried out gives, and calls
  /// `given` once it is there. The journal then writes the slot with it, once. Says whether it
  /// gives anything; if not, `given` is never called.
  std::function<bool(const wire::Row& entry, std::function<void()> given)> give;
  /// Takes out again what `give` put in, when the slot could not be written.
  std::function<void(const wire::Row& entry)> takeBack = [](const wire::Row&) {};
  /// Tells the player that the backend refused the request, for that reason, or that the entry is
  /// damaged (`wire::Code::kBadRequest`).
  std::function<void(const wire::Row& entry, wire::Code why)> tellRefused = [](const wire::Row&,
                                                                               wire::Code) {};
  /// Tells the player that the outcome is still to be learnt.
  std::function<void(const wire::Row& entry, const CloudFailure& failure)> tellOpen =
      [](const wire::Row&, const CloudFailure&) {};
  /// Tells the player what the trade did, once it is forgotten.
  std::function<void(const wire::Row& entry)> tellDone = [](const wire::Row&) {};
};

/// Requests that change rows, kept on the device from before they are sent until their effect is
/// stored. Each entry carries the key of its request, and the backend carries out a request once
/// however often its key comes, so an answer that is lost is asked for again, never guessed.
///
/// A trade belongs to the hero who began it, in the slot that it began in; once that slot is
/// deleted or holds another hero, the hero who plays finishes it.
///
/// Every kept trade lives the same way, and only here: it is kept, what it gives away leaves the
/// slot, what it may take from the record is held aside, its request is sent with its change of
/// the record, its outcome is heard, what it gives reaches the slot, the record is read back, and
/// only then is it forgotten. Each step that reaches the slot is noted in the slot in the same
/// write, so a game that stops at any point finds what was done there, and goes on from there.
class Journal {
 public:
  /// `kind` tells one journal from another. With `slots`, the trades belong to the hero that
  /// plays when they begin, and reach that hero's slot; without, any game of the account
  /// finishes them.
  Journal(Core& core, Calls& calls, Account& account, std::string kind, SaveSlots* slots = nullptr);

  /// Keeps the entry, which has a "key", marks it as this hero's, and sends its request. A new
  /// entry's request carries the trade's change of the record. An entry that cannot be kept is
  /// not sent. Says whether its request went out.
  bool Begin(wire::Row entry, CallTexts texts);
  /// Sends again the request of every entry of this hero that is not under way.
  void Resume(CallTexts texts);
  /// Takes aside what the kept entry gives away, unless that is done, and sends its request,
  /// unless it is under way. Says whether its request is out.
  bool TakeAsideAndSend(const wire::Row& entry, CallTexts texts);

  /// Ends the time under way of a trade whose goods cannot be given now. It stays kept, and is
  /// given when it is asked again.
  void Withhold(const wire::Row& entry) { Settle(entry.Text("key")); }
  /// Keeps the entry, which has a "key", in place of any with that key. Says whether it is kept.
  bool Keep(const wire::Row& entry);
  wire::Rows Entries() const;
  /// The entry kept for a request on that row of the backend, or else a new one with a new key.
  wire::Row EntryFor(const CloudTable& row) const;

  TradeSteps steps;
  /// An entry was kept or forgotten.
  Signal<> changed;

 private:
  /// Whether this hero finishes the entry: it began with this hero, or with one who is in no
  /// slot any more, so that no trade is left without a hero.
  bool IsMine(const wire::Row& entry) const;
  /// Brings an entry of an earlier form, or of a hero who is gone, to today's form, once: this
  /// hero's, with what it gives away noted as out of this slot. Says whether it is, which it is
  /// not when the slot cannot be written.
  bool BringUpToDate(wire::Row& entry, bool isWhole);
  /// Takes out of the slot what the entry gives away, and writes the slot with it, once. Says
  /// whether the trade may go on; one that may not is forgotten.
  bool TakeAside(const wire::Row& entry);
  void SendRequest(const wire::Row& entry, CallTexts texts);
  /// Whether the entry began with another hero, or in another slot, than the one who plays.
  bool IsOthers(const wire::Row& entry) const;
  /// Whether the slot that the mark names is gone, or holds another hero.
  bool IsHeroGone(const std::string& owner) const;
  /// `session` is the account's when the request went out: another's answer is not applied.
  void Heard(const wire::Row& entry, const CloudError& outcome, int session);
  /// Ends the request's time under way.
  void Settle(const std::string& key);
  /// Writes the slot with what `give` put there, noted as given.
  void Given(const wire::Row& entry);
  /// Learns what the trade did to the record, and forgets it.
  void Finish(const wire::Row& entry);
  /// Puts back what the trade took aside, and forgets it.
  void Drop(const wire::Row& entry);
  void Forget(const std::string& key);

  // The notes in the slot of what a trade has done there.
  std::string Note(const wire::Row& entry, std::string_view step) const;
  bool IsNoted(const wire::Row& entry, std::string_view step) const;
  /// Writes the slot with the note, or leaves neither. Says whether it was written.
  bool WriteNoted(const wire::Row& entry, std::string_view step);
  void Unnote(const wire::Row& entry, std::string_view step);

  /// A key holds for one account on one backend, so each has a preference of its own.
  std::string Preference() const;
  /// Moves the entries that an earlier game kept under another written form of the address to
  /// `Preference`, and sets aside a list that cannot be read.
  void Adopt();
  bool Store(const wire::Rows& entries);
  void HoldPrices(const wire::Rows& entries);

  Core& core;
  Platform& platform;
  Calls& calls;
  Account& account;
  const std::string kind;
  SaveSlots* const slots;
  /// Requests out in this scene, from being sent until their outcome is stored or left open, by
  /// key, with whether they keep the busy dialog up meanwhile. Two answers of one key would both
  /// count.
  std::map<std::string, bool> underWay;
};

}  // namespace vantrell
