/*
 * Turns each operation into a request and runs it as a routine over HTTP: the public methods fill
 * in the request, Send adds the current session's token, and Ask posts it, waits frame by frame
 * and decodes the answer. WithResult and WithoutResult fit the decoded rows to the caller's
 * callback. The signed-in user is the shared state: a login sets it, Token reads it, and an answer
 * that its session is signed out clears it.
 */
#include "online/cloud.h"

#include <fmt/format.h>

#include <random>

#include "platform/network.h"

namespace vantrell {

std::string NewRequestKey() {
  // Each draw is padded to eight hex digits, so a draw of 255 gives 000000ff and keys keep one
  // length of 32.
  std::random_device device;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

namespace {

using wire::Code;
using wire::Refusal;

/// The game looks for a code anywhere in the text, so whatever the server says loses its digits.
CloudFailure Describe(const Refusal& refusal) {
  std::string why = refusal.what();
  // Control characters go too, so the text stays on one line. The byte is taken as unsigned
  // because UTF-8 bytes above 127 could otherwise be negative, and be erased as less than a space.
  std::erase_if(why, [](unsigned char c) { return c < ' ' || (c >= '0' && c <= '9'); });
  return {refusal.code, fmt::format("code {}: {}", static_cast<int>(refusal.code), why)};
}

wire::Row Written(const CloudTable& row) {
  wire::Row written;
  row.write(written, false);
  return written;
}

GameUser ReadUser(const wire::Row& row) {
  GameUser user;
  user.readFields(row);
  return user;
}

/// The HTTP client may send a request again by itself, so a change without a key of the caller's
/// gets one of its own.
std::string KeyOr(const std::string& key) { return key.empty() ? NewRequestKey() : key; }

auto WithoutResult(Cloud::Done done) {
  return [done](const wire::Rows&, const CloudError& error) { done(error); };
}

/// For an operation that answers with one row, from which `read` takes the result.
template <class Result>
auto WithResult(Cloud::Callback<Result> callback, auto read) {
  return [callback, read](const wire::Rows& rows, const CloudError& error) {
    if (error) return callback({}, error);
    // Taking the front needs a row, so an empty answer becomes a server fault, which MayHaveActed
    // counts as possibly carried out.
    if (rows.empty()) return callback({}, Describe({Code::kServerFault, "the answer is empty"}));
    callback(read(rows.front()), {});
  };
}

}  // namespace

void Cloud::SignUp(const GameUser& user, Callback<GameUser> callback) {
  SendPassword("signup", Written(user), WithResult(std::move(callback), ReadUser));
}

void Cloud::Login(const std::string& username, const std::string& password,
                  Callback<GameUser> callback) {
  // The reader runs before the caller's callback, which therefore already finds CurrentUser set.
  // It returns a copy, so clearing the current user in the callback leaves the result intact.
  SendPassword("login", {{"username", username}, {"password", password}},
               WithResult(std::move(callback),
                          [this](const wire::Row& row) { return current.emplace(ReadUser(row)); }));
}

void Cloud::ResetPassword(const std::string& email, Done done) {
  Send("reset", {.row = {{"email", email}}}, WithoutResult(std::move(done)));
}

void Cloud::Create(const std::string& table, const CloudTable& row, Callback<std::string> callback,
                   const std::string& key, const wire::Row& change) {
  Send("create", {.table = table, .key = KeyOr(key), .row = Written(row), .change = change},
       WithResult(std::move(callback),
                  [](const wire::Row& made) { return made.Text("createdAt"); }));
}

void Cloud::Update(const std::string& table, const std::string& objectId, const CloudTable& row,
                   Done done, const std::string& key, const wire::Row& change) {
  Send("update",
       {.table = table, .id = objectId, .key = KeyOr(key), .row = Written(row), .change = change},
       WithoutResult(std::move(done)));
}

void Cloud::ChangeRecord(const wire::Row& change, const std::string& key,
                         Callback<GameTable> callback) {
  Send("update", {.table = GameTable::TABLENAME, .key = KeyOr(key), .change = change},
       WithResult(std::move(callback), [](const wire::Row& stored) {
         GameTable record;
         record.readFields(stored);
         return record;
       }));
}

void Cloud::UpdateUser(const std::string& objectId, const GameUser& user,
                       const std::string& sessionToken, Done done) {
  const wire::Request request = {
      .table = "_User", .id = objectId, .key = NewRequestKey(), .row = Written(user)};
  // The token is the caller's, so this does not depend on a current user; Ask ends the current
  // session over it only if the two tokens are equal.
  routines.Start(Ask("update", wire::Write(request), sessionToken, WithoutResult(std::move(done))));
}

void Cloud::Delete(const std::string& table, const std::string& objectId, Done done,
                   const std::string& key, const wire::Row& change) {
  Send("delete", {.table = table, .id = objectId, .key = KeyOr(key), .change = change},
       WithoutResult(std::move(done)));
}

void Cloud::Upload(const Path& file, Callback<CloudFile> callback) {
  const Answered answered = WithResult(
      std::move(callback), [](const wire::Row& stored) { return CloudFile{stored.Text("file")}; });
  // A file that cannot be read or is too large goes through Fail, so the caller hears of it by
  // callback, as it does of a refused request.
  try {
    std::string bytes = ReadFile(file);
    // A server hangs up on a body far over its limit, which would read as a dead server.
    routines.Start(bytes.size() > wire::kLargestUpload
                       ? Fail({Code::kTooLarge, "the file is too large"}, answered)
                       : Ask("upload", std::move(bytes), Token(), answered));
  } catch (const FileError&) {
    routines.Start(Fail({Code::kNotFound, "the file cannot be read"}, answered));
  }
}

void Cloud::QueryRows(const std::string& table, const CloudQuery& query, Answered answered) {
  Send("query",
       {.table = table, .where = query.where, .descending = query.descending, .limit = query.limit},
       std::move(answered));
}

std::string Cloud::Token() const { return current ? current->sessionToken.value_or("") : ""; }

void Cloud::Send(std::string_view operation, const wire::Request& request, Answered answered) {
  routines.Start(Ask(std::string(operation), wire::Write(request), Token(), std::move(answered)));
}

void Cloud::SendPassword(std::string_view operation, const wire::Row& row, Answered answered) {
  const std::string& server = platform.settings.cloudServer;
  // Sign-up and login go out over HTTPS, or over plain HTTP to a server on this machine; otherwise
  // nothing is sent and the callback gets kInsecure.
  if (server.starts_with("https://") || IsOnThisMachine(server)) {
    Send(operation, {.row = row}, std::move(answered));
  } else {
    routines.Start(
        Fail({Code::kInsecure, "a password is not sent over plain HTTP"}, std::move(answered)));
  }
}

// The strings and the callback are taken by value because the routine outlives the call that
// starts it, and references could dangle after its first wait.
Routine Cloud::Ask(std::string operation, std::string body, std::string token, Answered answered) {
  const HttpCall call(*platform.network, {.server = platform.settings.cloudServer,
                                          .path = "/api/" + operation,
                                          .body = std::move(body),
                                          .token = token});
  do {
    co_await NextFrame();
  } while (!call.IsDone());

  wire::Rows rows;
  CloudError error;
  try {
    rows = wire::ReadAnswer(call.Reply().body);
  } catch (const Refusal& refusal) {
    error = Describe(refusal);
  }
  // Only the session that is current ends: an answer may come from before a new login.
  const bool ended = error && error->code == Code::kSignedOut && !token.empty() && token == Token();
  // Cleared before the callback, so that it sees nobody signed in. The signal follows, so the
  // request's caller deals with the failure before the listeners do.
  if (ended) current.reset();
  answered(rows, error);
  if (ended) sessionEnded.Emit();
}

Routine Cloud::Fail(Refusal refusal, Answered answered) {
  // Without this wait the callback could run inside the very call that made the request, before
  // its caller has finished.
  co_await NextFrame();
  answered({}, Describe(refusal));
}

}  // namespace vantrell
