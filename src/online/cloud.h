#pragma once

#include <functional>

#include "online/cloud_rows.h"
#include "platform/platform.h"
#include "platform/routine.h"
#include "platform/signal.h"

namespace vantrell {

struct CloudFailure {
  wire::Code code;
  std::string message;  // holds the code, and no other digit

  /// Whether the backend may have carried the request out all the same: no answer came, or one
  /// that does not say what was done.
  bool MayHaveActed() const {
    return code == wire::Code::kUnavailable || code == wire::Code::kServerFault;
  }
  /// Whether the outcome of a request sent again is still to be learnt: it may have been carried
  /// out, or the session ended before the backend looked at its key, which an earlier try of it
  /// may have left.
  bool LeavesOutcomeOpen() const { return MayHaveActed() || code == wire::Code::kSignedOut; }
};

/// Empty on success.
using CloudError = std::optional<CloudFailure>;

/// A key that no other request of any device has.
std::string NewRequestKey();

struct CloudQuery {
  wire::Row where;  // one column that must be equal, as in {{"account", name}}
  std::string descending;
  int limit = wire::kMostRows;
};

/// The client of the backend. Every operation returns at once. Its callback runs once, in a later
/// frame, unless the scene has ended by then; after an error its result is empty.
class Cloud {
 public:
  template <class Result>
  using Callback = std::function<void(const Result&, const CloudError&)>;
  using Done = std::function<void(const CloudError&)>;

  Cloud(Platform& platform, FrameClock& frames) : platform(platform), routines(frames) {}

  /// It signs nobody in.
  void SignUp(const GameUser& user, Callback<GameUser> callback);
  /// On success the row is the current user, on whose behalf all later requests are made.
  void Login(const std::string& username, const std::string& password, Callback<GameUser> callback);
  const std::optional<GameUser>& CurrentUser() const { return current; }
  void ClearCurrentUser() { current.reset(); }
  /// The backend no longer knows the current user's session, which has ended.
  Signal<> sessionEnded;
  /// Succeeds for an unknown address too.
  void ResetPassword(const std::string& email, Done done);

  /// Without an order, listings and mail come newest first and other rows oldest first.
  template <class Row>
  void Query(const std::string& table, const CloudQuery& query,
             Callback<std::vector<Row>> callback) {
    QueryRows(table, query, [callback](const wire::Rows& found, const CloudError& error) {
      std::vector<Row> rows(found.size());
      for (std::size_t i = 0; i < rows.size(); ++i) rows[i].readFields(found[i]);
      callback(rows, error);
    });
  }
  // Every change carries a key, its caller's or a new one: of an account's requests with one key,
  // only the first is carried out, and each later one gets its outcome.

  // A trade's request may carry the `change` that it makes to the signed-in account's record,
  // which the backend adds with it or refuses with it.

  /// Gives the creation time.
  void Create(const std::string& table, const CloudTable& row, Callback<std::string> callback,
              const std::string& key = {}, const wire::Row& change = {});
  void Update(const std::string& table, const std::string& objectId, const CloudTable& row,
              Done done, const std::string& key = {}, const wire::Row& change = {});
  /// Adds the change to the account's record, and gives the record as the backend then holds it.
  void ChangeRecord(const wire::Row& change, const std::string& key, Callback<GameTable> callback);
  void UpdateUser(const std::string& objectId, const GameUser& user,
                  const std::string& sessionToken, Done done);
  /// Fails when the row is gone already.
  void Delete(const std::string& table, const std::string& objectId, Done done,
              const std::string& key = {}, const wire::Row& change = {});
  void Upload(const Path& file, Callback<CloudFile> callback);

 private:
  using Answered = Callback<wire::Rows>;

  void QueryRows(const std::string& table, const CloudQuery& query, Answered answered);
  std::string Token() const;
  void Send(std::string_view operation, const wire::Request& request, Answered answered);
  void SendPassword(std::string_view operation, const wire::Row& row, Answered answered);
  Routine Ask(std::string operation, std::string body, std::string token, Answered answered);
  Routine Fail(wire::Refusal refusal, Answered answered);

  Platform& platform;
  std::optional<GameUser> current;
  Routines routines;
};

}  // namespace vantrell
