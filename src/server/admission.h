#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/accounts.h"

// What the listener knows of a caller before its call takes a place in a queue.
namespace vantrell::server {

/// The account of each session, as the database last named it, so that a call counts in its
/// account's share as well as its address's. May be used from any thread.
class Sessions {
 public:
  std::optional<std::string> AccountOf(const std::string& token) const;
  void Learn(const std::string& token, const std::string& account);

 private:
  mutable std::mutex mutex;
  std::unordered_map<std::string, std::string> accounts;  // by the token's fingerprint
};

/// Sign-ups of each address, counted where calls come in, so that an address over its count is
/// refused before its call takes a place in any queue. The database's count, which every instance
/// shares, has the last word: this one learns it, and when it ends, from each sign-up that it lets
/// through. While it says that an address is over, it still lets one sign-up of that address
/// through a minute, to find out a count that was ended by hand. May be used from any thread.
class SignUpGate {
 public:
  explicit SignUpGate(int allowed) : allowed(allowed) {}

  /// Kept while a sign-up that was let through is on its way; its copies end together.
  class Ticket {
   public:
    Ticket(SignUpGate& gate, std::string address) : gate(gate), address(std::move(address)) {}
    Ticket(const Ticket&) = delete;
    ~Ticket() { gate.Leave(address, counted); }

    /// What the database counted for the address, this sign-up's with it.
    void Counted(const Tries& tries);

   private:
    SignUpGate& gate;
    const std::string address;
    bool counted = false;
  };
  using Pass = std::shared_ptr<Ticket>;

  /// Nothing when the address is over its count.
  Pass Admit(const std::string& address);

 private:
  struct Known {
    Tries counted;
    int onTheirWay = 0;
    int uncounted = 0;       // of those on their way, those that the database has not counted yet
    std::int64_t asked = 0;  // when one went through to the database over the count
  };

  void Leave(const std::string& address, bool counted);
  void Forget(std::int64_t now);

  const int allowed;
  std::mutex mutex;
  std::unordered_map<std::string, Known> addresses;
  std::size_t sinceForgotten = 0;
};

}  // namespace vantrell::server
