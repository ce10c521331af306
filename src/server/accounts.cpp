#include "server/accounts.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/numbers.h"
#include "platform/text.h"
#include "server/administration.h"
#include "server/names.h"
#include "server/rows.h"
#include "server/secrets.h"
#include "server/tables.h"

namespace vantrell::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;
using wire::Code;
using wire::Refusal;

struct TokenKind {
  const char* purpose;
  seconds life;
};

constexpr TokenKind kSession = {"session", 30 * 24h};
constexpr TokenKind kReset = {"reset", 30min};

/// So many tries for one subject; the count starts again `span` after the first.
struct Allowance {
  const char* purpose;
  int tries;
  seconds span;
};

constexpr Allowance kLogins = {"login ", 5, 1min};  // for one account from one address
// Across accounts, for a family or a school behind one address: a few tries each.
constexpr Allowance kLoginsFrom = {"logins from ", 30, 1min};
// Of one e-mail address, for each address that asks: a stranger's requests leave the owner's
// alone. Addresses that have not signed in to its account share one more count, so that the mail
// that strangers have sent it stays bounded however many addresses they have.
constexpr Allowance kResets = {"reset ", 3, 15min};
constexpr Allowance kResetsByOthers = {"resets by others ", 3, 15min};
// Across e-mail addresses, so that one address cannot mail everybody.
constexpr Allowance kResetsFrom = {"resets from ", 20, 15min};
// Each costs a password's hashing, and makes an account; a class of thirty may sign up twice over.
constexpr Allowance kSignUpsFrom = {"sign-ups from ", kSignUpsFromAnAddress, 1h};

constexpr const char* kNoName = "无名氏";

constexpr Column kPassword = {"password", {Type::kText, 1, wire::kLongestPassword}};

/// In seconds since 1970, as "expires" holds it.
std::string Moment(seconds fromNow = {}) {
  return std::to_string(std::time(nullptr) + fromNow.count());
}

// Hashed, because people do type their password where the name belongs.
std::string Subject(const Allowance& allowance, const std::string& name) {
  return Fingerprint(allowance.purpose + name);
}

/// The account's logins from every address begin with this.
std::string LoginsOf(const std::string& name) { return Subject(kLogins, name) + " "; }

/// A try is counted before it is made, so that many at once do not get past the limit.
Tries Count(Database& database, const Allowance& allowance, const std::string& subject) {
  std::vector<Cells> tries;
  database.Transaction(
      [&] { database.Run("DELETE FROM attempts WHERE expires <= ?", {Moment()}); });
  database.Transaction([&] {
    tries = database.Select(2,
                            "INSERT INTO attempts VALUES (?, 1, ?) "
                            "ON CONFLICT (subject) DO UPDATE SET tries = attempts.tries + 1 "
                            "RETURNING tries, expires",
                            {subject, Moment(allowance.span)});
  });
  return {ParseInt(*tries.at(0)[0]).value_or(0), std::stoll(*tries[0][1])};
}

void Refuse(const Allowance& allowance, const Tries& tries) {
  if (tries.count > allowance.tries) throw Refusal(Code::kTooOften, "too many tries; wait a while");
}

void CountTry(Database& database, const Allowance& allowance, const std::string& subject) {
  Refuse(allowance, Count(database, allowance, subject));
}

/// E-mail addresses are told apart without letter case.
std::string Folded(std::string email) {
  for (char& c : email) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return email;
}

/// What marks `peer` as an address that has signed in to the account of `email`.
std::string SignedIn(const std::string& email, const std::string& peer) {
  return Fingerprint("signed in " + Folded(email) + " " + peer);
}

void ForgetFailedLogins(Database& database, const std::string& name) {
  database.Run("DELETE FROM attempts WHERE subject LIKE ?", {LoginsOf(name) + "%"});
}

std::string IssueToken(Database& database, const TokenKind& kind, const std::string& account) {
  const std::string token = NewToken();
  database.Run("DELETE FROM tokens WHERE expires <= ?", {Moment()});
  database.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)",
               {Fingerprint(token), kind.purpose, account, Moment(kind.life)});
  return token;
}

/// Strict enough that an address can stand in a mail's header as it is.
void CheckEmail(std::string_view email) {
  const auto isMadeOf = [](std::string_view text, std::string_view marks) {
    const auto fits = [&](unsigned char c) {
      return std::isalnum(c) || marks.find(c) != marks.npos;
    };
    return !text.empty() && std::ranges::all_of(text, fits);
  };
  const std::vector<std::string_view> halves = Split(email, '@');
  if (std::ssize(email) > wire::kLongestEmail || halves.size() != 2 ||
      !isMadeOf(halves[0], "._+-") || !Contains(halves[1], ".") ||
      !std::ranges::all_of(Split(halves[1], '.'),
                           [&](auto label) { return isMadeOf(label, "-"); })) {
    throw Refusal(Code::kBadEmail, "that is no e-mail address");
  }
}

[[noreturn]] void RefuseReset() { throw Refusal(Code::kNotFound, "the link is used or too old"); }

}  // namespace

wire::Row SignUp(Database& database, const wire::Row& user, const std::string& peer,
                 const std::function<void(const Tries&)>& counted) {
  const Table& users = TableNamed("_User");
  wire::Row row;
  for (const auto& [key, value] : user) {
    if (key == "isblock" || key == "file")
      throw Refusal(Code::kForbidden, "a new account has no " + key);
    if (key != kPassword.key) row.Put(key, value);
  }
  CheckEmail(row.Text("email"));
  CheckNew(users, row);
  CheckAccountName(row.Text("username"));
  Check(kPassword, user.Text("password"));
  const Tries tries = Count(database, kSignUpsFrom, Subject(kSignUpsFrom, peer));
  counted(tries);
  Refuse(kSignUpsFrom, tries);

  row.Put("password_hash", HashPassword(user.Text("password")));
  const Cell id = InsertAccount(database, row);
  if (id) return OwnUserRow(database, *id);
  if (IsAccountNameTaken(database, row.Text("username")))
    throw Refusal(Code::kNameTaken, "the account name is taken");
  throw Refusal(Code::kEmailTaken, "the e-mail address is taken");
}

wire::Row LogIn(Database& database, const wire::Row& credentials, const std::string& peer) {
  const Refusal wrong(Code::kWrongLogin, "the account name or the password is wrong");
  const std::string name = credentials.Text("username");
  if (Contains(name, {"\0", 1})) throw wrong;  // the database would cut the name there
  const std::string own = LoginsOf(name) + peer;
  const std::string fromPeer = Subject(kLoginsFrom, peer);
  CountTry(database, kLogins, own);
  CountTry(database, kLoginsFrom, fromPeer);
  const auto found =
      database.Select(2, "SELECT id, password_hash FROM accounts WHERE username = ?", {name});
  if (found.empty() || !IsPasswordOf(*found[0][1], credentials.Text("password"))) throw wrong;

  const std::string& id = *found[0][0];
  wire::Row user = OwnUserRow(database, id);
  database.Transaction([&] {
    // Locks the row: a reset either has changed the hash by now, or will find this session.
    if (!database.Find("UPDATE accounts SET password_hash = password_hash "
                       "WHERE id = ? AND password_hash = ? RETURNING id",
                       found[0])) {
      throw wrong;
    }
    database.Run("DELETE FROM attempts WHERE subject = ?", {own});
    database.Run("UPDATE attempts SET tries = tries - 1 WHERE subject = ?", {fromPeer});
    user.Put("sessionToken", IssueToken(database, kSession, id));
    database.Run(
        "INSERT INTO attempts VALUES (?, 1, ?) ON CONFLICT (subject) DO UPDATE SET expires = ?",
        {SignedIn(user.Text("email"), peer), Moment(kSession.life), Moment(kSession.life)});
  });
  return user;
}

Caller Identify(Database& database, const std::string& token, bool letBanned) {
  const auto found = database.Select(
      4,
      "SELECT id, username, isblock, name FROM tokens JOIN accounts ON id = account "
      "WHERE hash = ? AND purpose = ? AND expires > ?",
      {Fingerprint(token), kSession.purpose, Moment()});
  if (found.empty()) throw Refusal(Code::kSignedOut, "not signed in");
  const Cell& standing = found[0][2];
  const std::string shown = found[0][3].value_or("");
  const Caller caller = {*found[0][0], *found[0][1], shown.empty() ? kNoName : shown,
                         standing == Stored(Standing::kMuted),
                         standing == Stored(Standing::kBanned)};
  if (!letBanned) RefuseBanned(caller);
  return caller;
}

void RefuseBanned(const Caller& caller) {
  if (caller.banned) throw Refusal(Code::kForbidden, "the account is banned");
}

std::optional<std::string> AccountOfSession(Database& database, const std::string& token) {
  return database.Find("SELECT account FROM tokens WHERE hash = ? AND purpose = ? AND expires > ?",
                       {Fingerprint(token), kSession.purpose, Moment()});
}

bool AdmitReset(Database& database, const std::string& email, const std::string& peer) {
  CheckEmail(email);
  const std::string folded = Folded(email);
  CountTry(database, kResetsFrom, Subject(kResetsFrom, peer));
  CountTry(database, kResets, Subject(kResets, folded + " " + peer));
  const bool owners = database
                          .Find("SELECT tries FROM attempts WHERE subject = ? AND expires > ?",
                                {SignedIn(folded, peer), Moment()})
                          .has_value();
  // Strangers who have had it mailed their share do not make the request fail: the address
  // already holds links that work for the owner, who cannot be told from a stranger here.
  return owners || Count(database, kResetsByOthers, Subject(kResetsByOthers, folded)).count <=
                       kResetsByOthers.tries;
}

std::optional<ResetTicket> BeginReset(Database& database, const std::string& email) {
  const auto found = database.Select(
      3, "SELECT id, username, email FROM accounts WHERE lower(email) = lower(?)", {email});
  if (found.empty()) return std::nullopt;
  ResetTicket ticket = {*found[0][1], *found[0][2]};
  database.Transaction([&] { ticket.token = IssueToken(database, kReset, *found[0][0]); });
  return ticket;
}

bool IsResetOpen(Database& database, const std::string& token) {
  return database
      .Find("SELECT account FROM tokens WHERE hash = ? AND purpose = ? AND expires > ?",
            {Fingerprint(token), kReset.purpose, Moment()})
      .has_value();
}

void FinishReset(Database& database, const std::string& token, const std::string& password) {
  if (!IsResetOpen(database, token)) RefuseReset();
  Check(kPassword, password);
  const std::string hash = HashPassword(password);
  database.Transaction([&] {
    // The account is locked before any token, or two of its links could wait for each other.
    const auto changed = database.Select(
        2,
        "UPDATE accounts SET password_hash = ? "
        "WHERE id = (SELECT account FROM tokens WHERE hash = ?) RETURNING id, username",
        {hash, Fingerprint(token)});
    if (changed.empty() || !IsResetOpen(database, token)) RefuseReset();
    database.Run("DELETE FROM tokens WHERE account = ?", {changed[0][0]});
    ForgetFailedLogins(database, *changed[0][1]);
  });
}

}  // namespace vantrell::server
