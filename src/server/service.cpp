#include "server/service.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "server/accounts.h"
#include "server/peers.h"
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

/// A refusal that tells its caller to wait. It is answered a while later, so that a stranger who
/// asks again as soon as answered comes round no faster than that, however fast the server refuses.
Reply RefuseForAWhile(const Refusal& refusal) {
  Reply reply = Refuse(refusal);
  reply.waits = true;
  return reply;
}

Reply Answer(const wire::Rows& rows) { return {200, wire::Write(rows)}; }

template <auto operation>
Reply OnRows(Database& database, const Call& call) {
  return Answer(operation(database, call.token, wire::ReadRequest(call.body)));
}

Reply OnLogIn(Database& database, const Call& call) {
  return Answer({LogIn(database, wire::ReadRequest(call.body).row, call.peer)});
}

Reply OnCreate(Database& database, const Call& call) {
  return Answer(Create(database, call.token, wire::ReadRequest(call.body), call.peer));
}

Reply OnUpload(Database& database, const Call& call) {
  return Answer(Upload(database, call.token, call.body));
}

/// The callers that a peer, as `IpAddress::Counted` writes it, counts as.
std::vector<std::string> PeerOf(const std::string& peer) {
  return {"network " + NetworkOf(peer), "address " + peer};
}

/// The answer to a call that is refused a place in the pool, or has lost it.
Reply Refuse(Workers::Taken why) {
  if (why == Workers::Taken::kOverShare)
    return RefuseForAWhile({Code::kTooOften, "too many calls at once; wait a while"});
  return RefuseForAWhile({Code::kUnavailable, "the server is busy"});
}

Reply TellTime(Database&, const Call&) {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(system_clock::now());
  return {200, fmt::format("0={}", now.time_since_epoch().count()), "text/plain"};
}

}  // namespace

// Each caller's share of waiting is given for a network, an address in it, and an account there.
// An address may have as many reads and writes waiting as a game on every one of 500
// connections; a network twice an address's, for reads and logins. One caller may keep all but one
// reader busy, so that another's read finds one free. A network may have all of an address's hourly
// sign-ups waiting, as a school's class does that signs up together. The slow pools keep no more
// than a newcomer, in its turn after one of each other network's, waits for before a game stops
// waiting: of sign-ups and logins, each a hash of about 15 ms, 128 and 256.
Service::Service(const std::string& database, MailOptions mail, std::string site)
    : mail(std::move(mail)),
      site(std::move(site)),
      signUps(kSignUpsFromAnAddress),
      readers(database, {.threads = 4,
                         .mostWaiting = 4096,
                         .mostWaitingEach = {1024, 512, 512},
                         .mostRunningEach = 3}),
      // Each 64 writes that wait together share one sync.
      writers(database,
              {.threads = 2, .mostWaiting = 1024, .mostWaitingEach = 512, .together = 64}),
      hashers(database, {.threads = 2, .mostWaiting = 256, .mostWaitingEach = {128, 64}}),
      signers(database, {.threads = 1, .mostWaiting = 128, .mostWaitingEach = {64, 64}}),
      resetters(database, {.threads = 1, .mostWaiting = 256, .mostWaitingEach = {32, 16}}),
      // By the network and address that asked, then the mail address.
      mailers(database, {.threads = 1, .mostWaiting = 256, .mostWaitingEach = {32, 16, 16}}) {}

std::vector<Service::Route> Service::Routes() {
  return {
      {true, "/api/query", readers, OnRows<Query>},
      {true, "/api/create", writers, OnCreate},
      {true, "/api/update", writers, OnRows<Update>},
      {true, "/api/delete", writers, OnRows<Delete>},
      {true, kUploadPath, writers, OnUpload},
      {true, "/api/signup", signers, nullptr},  // answered with its ticket of the gate
      {true, "/api/login", hashers, OnLogIn},
      {true, "/api/reset", resetters, std::bind_front(&Service::RequestReset, this)},
      {false, "/reset", readers, ShowResetPage},
      {true, "/reset", resetters, SubmitResetPage},
      {false, "/cgi-bin/gts/time5a.pr", readers, TellTime},
  };
}

/// The network, the address in it, and the account once its session is known.
std::vector<std::string> Service::CallersOf(const Call& call) const {
  std::vector<std::string> callers = PeerOf(call.peer);
  if (call.token.empty()) return callers;
  if (const auto account = sessions.AccountOf(call.token)) callers.push_back("account " + *account);
  return callers;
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

  SignUpGate::Pass pass;
  if (&route->workers == &signers && !(pass = signUps.Admit(call.peer))) {
    return respond(RefuseForAWhile({Code::kTooOften, "too many tries; wait a while"}));
  }
  std::vector<std::string> callers = CallersOf(call);
  const bool unknownSession = !call.token.empty() && callers.size() == PeerOf(call.peer).size();
  auto work = [this, route, respond, unknownSession, pass,
               call = std::move(call)](Database& database) {
    Reply reply;
    try {
      if (unknownSession) {
        if (const auto account = AccountOfSession(database, call.token))
          sessions.Learn(call.token, *account);
      }
      reply = pass ? SignUp(database, call, *pass) : route->answer(database, call);
    } catch (const Refusal& refusal) {
      reply = Refuse(refusal);
    }
    // A change is answered once it is on the disk, with the others that it was stored with.
    database.OnCommit([respond, reply = std::move(reply)] { respond(reply); });
  };
  const auto failed = [respond] {
    respond(Refuse({Code::kServerFault, "the server has a fault"}));
  };
  const auto pushedOut = [respond](Workers::Taken why) { respond(Refuse(why)); };
  const Workers::Taken taken =
      route->workers.Add({std::move(callers), std::move(work), failed, pushedOut});
  if (taken != Workers::Taken::kYes) respond(Refuse(taken));
}

void Service::Finish() {
  // Mail comes last, since the others add to it.
  for (Workers* workers : {&readers, &writers, &hashers, &signers, &resetters, &mailers})
    workers->Finish();
}

Reply Service::SignUp(Database& database, const Call& call, SignUpGate::Ticket& ticket) {
  return Answer({server::SignUp(database, wire::ReadRequest(call.body).row, call.peer,
                                [&](const Tries& tries) { ticket.Counted(tries); })});
}

Reply Service::RequestReset(Database& database, const Call& call) {
  const std::string email = wire::ReadRequest(call.body).row.Text("email");
  if (!AdmitReset(database, email, call.peer)) return Answer({});
  const auto send = [this, email](Database& own) {
    if (const auto ticket = BeginReset(own, email)) SendResetMail(mail, site, *ticket);
  };
  std::vector<std::string> callers = PeerOf(call.peer);
  callers.push_back("mail to " + email);
  if (mailers.Add({std::move(callers), send}) != Workers::Taken::kYes)
    throw Refusal(Code::kUnavailable, "the server is busy");
  return Answer({});
}

}  // namespace vantrell::server
