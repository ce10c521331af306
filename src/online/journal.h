#pragma once

#include <set>

#include "online/account.h"

namespace vantrell {

/// Requests that change rows, kept on the device from before they are sent until their outcome is
/// known. Each entry carries the key of its request, and the backend carries out a request once
/// however often its key comes, so an answer that is lost is asked for again, never guessed.
class Journal {
 public:
  /// `kind` tells one journal from another.
  Journal(Platform& platform, const Account& account, std::string kind)
      : platform(platform), account(account), kind(std::move(kind)) {}

  /// Keeps the entry, which has a "key", in place of any with that key.
  void Keep(const wire::Row& entry);
  void Forget(const std::string& key);
  wire::Rows Entries() const;
  /// The entry kept for a request on that row of the backend, or else a new one with a new key,
  /// kept with the row as it is now.
  wire::Row EntryFor(const CloudTable& row);

  /// Notes that the request of that key goes out, unless one is out already in this scene: then
  /// it says false. Two answers of one key would both count.
  bool Send(const std::string& key) { return underWay.insert(key).second; }
  void Answered(const std::string& key) { underWay.erase(key); }

 private:
  /// A key holds for one account on one backend, so each has a preference of its own.
  std::string Preference() const;
  void Store(const wire::Rows& entries);

  Platform& platform;
  const Account& account;
  const std::string kind;
  std::set<std::string> underWay;
};

}  // namespace vantrell
