#pragma once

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

/// Gives the stored user row. Sign-ups are counted for the `peer` address, and one too many is
/// refused before its password is hashed.
wire::Row SignUp(Database& database, const wire::Row& user, const std::string& peer);
/// Gives the stored user row with a new session's token. A banned account gets its row too, so
/// that the game can tell the player, but the session is of no use. Failures are counted for the
/// account at the `peer` address, and for that address across accounts, so that a stranger
/// elsewhere cannot keep the owner out.
wire::Row LogIn(Database& database, const wire::Row& credentials, const std::string& peer);
/// Refuses a session that is unknown or over, and a banned account, unless `letBanned`: then the
/// caller must `RefuseBanned` once a keyed repeat has been answered, which repeats what was done.
Caller Identify(Database& database, const std::string& token, bool letBanned = false);
void RefuseBanned(const Caller& caller);

/// Counts a request to reset a password, and refuses one too many. It does not look at the
/// accounts, so neither its outcome nor its speed tells whether the address is known.
void AdmitReset(Database& database, const std::string& email);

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
