#include "server/service.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "server/accounts.h"
#include "server/reset_page.h"
#include "server/rows.h"

namespace vantrell::server {
namespace {

using wire::Code;
using wire::Refusal;

constexpr std::string_view kUploadPath = "/api/upload";
constexpr std::size_t kLargestRequest = 64 << 10;

Reply Refuse(const Refusal& refusal) {
  return {std::max(static_cast<int>(refusal.code), 400), wire::Write(refusal)};
}

Reply Answer(const wire::Rows& rows) { return {200, wire::Write(rows)}; }

template <auto operation>
Reply OnRows(Database& database, const Call& call) {
  return Answer(operation(database, call.token, wire::ReadRequest(call.body)));
}

/// Sign-up and login, which count tries by the caller's address.
template <auto operation>
Reply OnAccount(Database& database, const Call& call) {
  return Answer({operation(database, wire::ReadRequest(call.body).row, call.peer)});
}

Reply OnCreate(Database& database, const Call& call) {
  return Answer(Create(database, call.token, wire::ReadRequest(call.body), call.peer));
}

Reply OnUpload(Database& database, const Call& call) {
  return Answer(Upload(database, call.token, call.body));
}

Reply TellTime(Database&, const Call&) {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(system_clock::now());
  return {200, fmt::format("0={}", now.time_since_epoch().count()), "text/plain"};
}

}  // namespace

Service::Service(const std::string& database, MailOptions mail, std::string site)
    : mail(std::move(mail)),
      site(std::move(site)),
      readers(database, 4, 4096),
      writers(database, 2, 1024, 64),  // each 64 that wait together share one sync
      hashers(database, 2, 256),       // as many as are done before a game stops waiting
      signers(database, 1, 64),        // a flood beyond these is turned away at once
      mailers(database, 1, 256) {}

std::vector<Service::Route> Service::Routes() {
  return {
      {true, "/api/query", readers, OnRows<Query>},
      {true, "/api/create", writers, OnCreate},
      {true, "/api/update", writers, OnRows<Update>},
      {true, "/api/delete", writers, OnRows<Delete>},
      {true, kUploadPath, writers, OnUpload},
      {true, "/api/signup", signers, OnAccount<SignUp>},
      {true, "/api/login", hashers, OnAccount<LogIn>},
      {true, "/api/reset", hashers, std::bind_front(&Service::RequestReset, this)},
      {false, "/reset", readers, ShowResetPage},
      {true, "/reset", hashers, SubmitResetPage},
      {false, "/cgi-bin/gts/time5a.pr", readers, TellTime},
  };
}

void Service::Take(Call call, Respond respond) {
  const auto route = std::ranges::find_if(routes, [&](const Route& candidate) {
    return candidate.post == call.post && candidate.path == call.path;
  });
  if (route == routes.end())
    return respond(Refuse({Code::kNotFound, "there is no such operation"}));
  if (call.body.size() > (call.path == kUploadPath ? wire::kLargestUpload : kLargestRequest)) {
    return respond(Refuse({Code::kTooLarge, "the body is too large"}));
  }

  auto work = [route, respond, call = std::move(call)](Database& database) {
    Reply reply;
    try {
      reply = route->answer(database, call);
    } catch (const Refusal& refusal) {
      reply = Refuse(refusal);
    }
    // A change is answered once it is on the disk, with the others that it was stored with.
    database.OnCommit([respond, reply = std::move(reply)] { respond(reply); });
  };
  const auto failed = [respond] {
    respond(Refuse({Code::kServerFault, "the server has a fault"}));
  };
  if (!route->workers.Add({std::move(work), failed})) {
    respond(Refuse({Code::kUnavailable, "the server is busy"}));
  }
}

void Service::Finish() {
  // Mail comes last, since the others add to it.
  for (Workers* workers : {&readers, &writers, &hashers, &signers, &mailers}) workers->Finish();
}

Reply Service::RequestReset(Database& database, const Call& call) {
  const std::string email = wire::ReadRequest(call.body).row.Text("email");
  AdmitReset(database, email);
  const auto send = [this, email](Database& own) {
    if (const auto ticket = BeginReset(own, email)) SendResetMail(mail, site, *ticket);
  };
  if (!mailers.Add({send})) throw Refusal(Code::kUnavailable, "the server is busy");
  return Answer({});
}

}  // namespace vantrell::server
