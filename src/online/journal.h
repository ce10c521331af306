#pragma once

#include <set>

#include "online/account.h"

namespace vantrell {

/// The key of the change that a trade kept by an earlier game makes to the record after its
/// request, so that it counts once too.
inline std::string RecordKey(const wire::Row& entry) { return entry.Text("key") + " record"; }
/// Whether the entry's request carries its change of the record, for the backend to make with
/// it; a trade kept by an earlier game changes the record by a request of its own after it.
inline bool MovesRecord(const wire::Row& entry) { return entry.Text("moves") == "1"; }

/// What one kind of kept trade does at each step of its life. Only `send` must be given.
struct TradeSteps {
  using Stored = std::function<void(bool stored)>;

  /// Whether the entry can still be carried on; one that cannot is damaged.
  std::function<bool(const wire::Row& entry)> isWhole = [](const wire::Row&) { return true; };
  /// Sets aside what the trade may take, before its request goes out. Runs again each time the
  /// request is sent again, so it must leave alone what it has set aside already.
  std::function<void(const wire::Row& entry)> holdAside = [](const wire::Row&) {};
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
  /// Stores in the slot the effect of a request that the backend carried out, and says whether
  /// it is stored for good: only then is the record read back and the entry forgotten.
  std::function<void(const wire::Row& entry, Stored stored)> storeOutcome =
      [](const wire::Row&, const Stored& stored) { stored(true); };
  /// Tells the player what the trade did, once it is forgotten.
  std::function<void(const wire::Row& entry)> tellDone = [](const wire::Row&) {};
  /// Gives back what was set aside, for a request that the backend refused or an entry that is
  /// damaged.
  std::function<void(const wire::Row& entry)> giveBack = [](const wire::Row&) {};
  /// Tells the player that the outcome is still to be learnt.
  std::function<void(const wire::Row& entry, const CloudFailure& failure)> tellOpen =
      [](const wire::Row&, const CloudFailure&) {};
};

/// Requests that change rows, kept on the device from before they are sent until their effect is
/// stored. Each entry carries the key of its request, and the backend carries out a request once
/// however often its key comes, so an answer that is lost is asked for again, never guessed.
///
/// Every kept trade lives the same way: it is kept, what it may take is held aside, its request
/// is sent, its outcome is heard, the effect of that outcome is stored, and only then is it
/// forgotten. A game that stops at any point finds it again, and goes on from its start.
class Journal {
 public:
  /// `kind` tells one journal from another. `hero` gives the mark of the hero that plays now, for
  /// trades that belong to one; without it, any game of the account finishes them.
  Journal(Platform& platform, Calls& calls, Account& account, std::string kind,
          std::function<std::string()> hero = {});

  /// Keeps the entry, which has a "key", marks it as this hero's, and sends its request. A new
  /// entry's request carries the trade's change of the record.
  void Begin(wire::Row entry, CallTexts texts);
  /// Sends again the request of every entry of this hero that is not under way.
  void Resume(CallTexts texts);
  /// Sends the request of a kept entry, unless it is under way.
  void Send(const wire::Row& entry, CallTexts texts);

  /// Keeps the entry, which has a "key", in place of any with that key.
  void Keep(const wire::Row& entry);
  wire::Rows Entries() const;
  /// The entry kept for a request on that row of the backend, or else a new one with a new key.
  wire::Row EntryFor(const CloudTable& row) const;

  TradeSteps steps;
  /// An entry was kept or forgotten.
  Signal<> changed;

 private:
  bool IsMine(const wire::Row& entry) const;
  void Heard(const wire::Row& entry, const CloudError& outcome);
  /// Learns what the trade did to the record, and forgets it.
  void Finish(const wire::Row& entry);
  void Forget(const std::string& key);
  /// A key holds for one account on one backend, so each has a preference of its own.
  std::string Preference() const;
  /// Moves the entries that an earlier game kept under the address as written to `Preference`.
  void AdoptAsWritten() const;
  void Store(const wire::Rows& entries);
  void HoldPrices(const wire::Rows& entries);

  Platform& platform;
  Calls& calls;
  Account& account;
  const std::string kind;
  const std::function<std::string()> hero;
  /// Requests out in this scene, from being sent until their outcome is stored or left open. Two
  /// answers of one key would both count.
  std::set<std::string> underWay;
};

}  // namespace vantrell
