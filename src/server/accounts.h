#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/database.h"
#include "wire/wire.h"

// Who is who: sign-up, sessions and password resets. What is not allowed throws a `wire::Refusal`.
namespace vantrell::server {

/// The account behind a session.
struct Caller {
  std::string id;
  std::string name;
  std::string shownName;  // in chat: the leaderboard name, or "无名氏" without one
  bool muted = false;
  bool banned = false;  // only where `Identify` was asked to let a banned caller by
};

/// A count of tries as the database keeps it: how many, and until when (seconds since 1970).
struct Tries {
  int count = 0;
  std::int64_t expires = 0;
};

/// How many sign-ups one address gets in an hour.
inline constexpr int kSignUpsFromAnAddress = 60;

/// Gives the stored user row. Sign-ups are counted for the `peer` address, and one too many is
/// refused before its password is hashed. `counted` hears the address's count, this one's with
/// it, as soon as it is taken.
wire::Row SignUp(
    Database& database, const wire::Row& user, const std::string& peer,
    const std::function<void(const Tries&)>& counted = [](const Tries&) {});
/// Gives the stored user row with a new session's token. A banned account gets its row too, so
/// that the game can tell the player, but the session is of no use. Failures are counted for the
/// account at the `peer` address, and for that address across accounts, so that a stranger
/// elsewhere cannot keep the owner out. A login that works marks the address as the owner's, for
/// password resets.
wire::Row LogIn(Database& database, const wire::Row& credentials, const std::string& peer);
/// Refuses a session that is unknown or over, and a banned account, unless `letBanned`: then the
/// caller must `RefuseBanned` once a keyed repeat has been answered, which repeats what was done.
Caller Identify(Database& database, const std::string& token, bool letBanned = false);
void RefuseBanned(const Caller& caller);

/// The account of a session that is open, if it is one.
std::optional<std::string> AccountOfSession(Database& database, const std::string& token);

/// Counts a request from the `peer` address to reset the password of `email`, and refuses one
/// too many. Each address has a count of its own for each e-mail address; those that have signed
/// in to its account have nothing else to share, and all others share one more: once that is
/// used up, a request is answered but mails nothing, since the mail sent for it in the last
/// quarter of an hour still holds links that work. Gives whether to mail. It does not look at the
/// accounts, so neither its outcome nor its speed tells a stranger whether the address is known.
bool AdmitReset(Database& database, const std::string& email, const std::string& peer);

struct ResetTicket {
  std::string account;
  std::string email;
  std::string token;
};

/// Nothing for an address that no account has.
std::optional<ResetTicket> BeginReset(Database& database, const std::string& email);
bool IsResetOpen(Database& database, const std::string& token);
/// Sets the password, and ends the account's sessions and resets.
void FinishReset(Database& database, const std::string& token, const std::string& password);

}  // namespace vantrell::server
