#pragma once

#include <string>

#include "server/admission.h"
#include "server/exchange.h"
#include "server/mailer.h"
#include "server/workers.h"

namespace vantrell::server {

/// Answers calls. It keeps nothing between them that the database does not have the last word on.
///
/// Reading, writing, logins, sign-ups, resets and mail each have threads of their own, so that a
/// burst of the slow ones does not hold up the quick ones, and a flood of sign-ups, which takes
/// no password to make, leaves logins theirs. In each, the callers take turns: a call counts in
/// the share of its address and, once its session is known, of its account. Changes that wait
/// at the same moment are stored in one transaction, and synced to the disk once.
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
  std::vector<std::string> CallersOf(const Call& call) const;
  Reply SignUp(Database& database, const Call& call, SignUpGate::Ticket& ticket);
  Reply RequestReset(Database& database, const Call& call);

  const MailOptions mail;
  const std::string site;
  Sessions sessions;
  SignUpGate signUps;
  Workers readers;
  Workers writers;
  Workers hashers;
  Workers signers;
  Workers resetters;
  Workers mailers;
  const std::vector<Route> routes = Routes();
};

}  // namespace vantrell::server
