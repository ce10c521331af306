#pragma once

#include <string>

#include "server/exchange.h"
#include "server/mailer.h"
#include "server/workers.h"

namespace vantrell::server {

/// Answers calls. It keeps nothing between them: all state is in the database.
///
/// Reading, writing, passwords and mail each have threads of their own, so that a burst of the
/// slow ones does not hold up the quick ones. Sign-ups hash passwords on a thread of their own,
/// so that a flood of them, which takes no password to make, leaves logins theirs. Changes that
/// wait at the same moment are stored in one transaction, and synced to the disk once.
class Service {
 public:
  /// `site` is the server's address as players reach it.
  Service(const std::string& database, MailOptions mail, std::string site);
  ~Service() { Finish(); }

  /// Returns at once; `respond` is called exactly once.
  void Take(Call call, Respond respond);
  /// Answers the calls that were taken, and refuses any more.
  void Finish();

 private:
  struct Route {
    bool post;
    std::string_view path;
    Workers& workers;
    std::function<Reply(Database&, const Call&)> answer;
  };

  std::vector<Route> Routes();
  Reply RequestReset(Database& database, const Call& call);

  const MailOptions mail;
  const std::string site;
  Workers readers;
  Workers writers;
  Workers hashers;
  Workers signers;
  Workers mailers;
  const std::vector<Route> routes = Routes();
};

}  // namespace vantrell::server
