#include <chrono>
#include <future>
#include <thread>

#include "platform/numbers.h"
#include "server_test.h"

namespace vantrell {
namespace {

using ::testing::Pair;

Request Address(const std::string& email) { return {.row = {{"email", email}}}; }

class ServerAccountsTest : public ServerTest {
 protected:
  /// The token in the link that ann is mailed.
  std::string AskForReset() {
    ann.Call("reset", Address("Ann@Example.org"));
    const std::string mail = server.TakeMail();
    EXPECT_THAT(mail, ShowsAll("To: ann@example.org\r\n", "http://127.0.0.1:"));
    return mail.substr(mail.find("token=") + 6, 64);
  }

  int Submit(const std::string& token, const std::string& password) {
    return bob.Ask("/reset", "password=" + password + "&token=" + token).status;
  }

  /// Brings every time limit in that table nearer.
  void Age(const std::string& table, int minutes) {
    Sql(fmt::format("UPDATE {} SET expires = expires - {} RETURNING expires", table, minutes * 60));
  }
};

TEST_F(ServerAccountsTest, ASignUpIsChecked) {
  const Row eve = {{"username", "eve"}, {"password", "x"}, {"email", "eve@example.org"}};
  const std::tuple<const char*, std::string, int> faults[] = {
      {"username", "", 400},
      {"username", std::string(wire::kLongestName + 1, 'e'), 400},
      {"password", "", 400},
      {"password_hash", "x", 400},
      {"isblock", "0", 403},
      {"email", "eve", 301},
      {"email", "eve@example..org", 301},
      {"email", "eve@example.org\r\nBcc: all", 301},
  };
  for (const auto& [key, value, code] : faults) {
    EXPECT_EQ(Try(bob, "signup", {.row = With(eve, key, value)}), code) << key << value;
  }
  EXPECT_THAT(Race(4, "signup", {.row = eve}), ElementsAre(Pair(200, 1), Pair(400, 3)));
}

TEST_F(ServerAccountsTest, NoSecretIsStoredAndSessionsEnd) {
  const std::string reset = AskForReset();
  EXPECT_THAT(*Sql("SELECT password_hash FROM accounts"), Shows("$argon2id$v=19$m=19456,t=2,"));
  EXPECT_EQ(Sql("SELECT count(DISTINCT password_hash) FROM accounts"), "2");
  EXPECT_EQ(Sql("SELECT count(*) FROM tokens"), "3");
  EXPECT_FALSE(
      Sql(fmt::format("SELECT hash FROM tokens WHERE hash IN ('{}', '{}')", ann.token, reset)));

  bob.token = reset;
  EXPECT_EQ(Try(bob, "query", {.table = "_User"}), 401);
  EXPECT_EQ(Submit(ann.token, "new"), 404);

  bob.token = ann.token;
  EXPECT_EQ(Try(bob, "query", {.table = "_User"}), 0);
  Age("tokens", 30 * 24 * 60);
  EXPECT_EQ(Try(bob, "query", {.table = "_User"}), 401);
}

TEST_F(ServerAccountsTest, GuessingIsSlowedOnEveryInstance) {
  EXPECT_THAT(Race(8, "login", Credentials("ann", "guess")),
              ElementsAre(Pair(400, 5), Pair(429, 3)));
  EXPECT_EQ(Try(ann, "login", Credentials("ann", HttpLine::kPassword)), 429);
  EXPECT_EQ(Try(bob, "login", Credentials("bob", HttpLine::kPassword)), 0);
  Age("attempts", 1);
  EXPECT_EQ(Try(ann, "login", Credentials("ann", HttpLine::kPassword)), 0);
}

TEST_F(ServerAccountsTest, AStrangerElsewhereDoesNotKeepTheOwnerOut) {
  HttpLine stranger(server.Address(), "127.0.0.2");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Try(stranger, "login", Credentials("ann", "guess")), 101);
  EXPECT_EQ(Try(stranger, "login", Credentials("ann", HttpLine::kPassword)), 429);
  EXPECT_EQ(Try(ann, "login", Credentials("ann", HttpLine::kPassword)), 0);
  // The owner's own mistakes are forgotten once the password is right.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Try(ann, "login", Credentials("ann", "typo")), 101);
    EXPECT_EQ(Try(ann, "login", Credentials("ann", HttpLine::kPassword)), 0);
  }
}

/// Guesses at ann's password through a proxy at `proxy`, from a stranger on loopback.
class Guesses {
 public:
  explicit Guesses(std::string address) : address(std::move(address)) {}

  /// Each of `forwarded` is an X-Forwarded-For line.
  int Guess(std::vector<std::string> forwarded, const char* source = "127.0.0.1") {
    HttpLine stranger(address, source);
    stranger.forwardedFor = std::move(forwarded);
    return Try(stranger, "login", Credentials("ann", "guess"));
  }

 private:
  std::string address;
};

// Behind a proxy every connection comes from it, so only its word tells strangers and owners apart.
TEST(ServerProxyTest, TheTrustedProxyNamesTheAddressAndNobodyElseDoes) {
  TestServer server({"--proxy", "127.0.0.1"});
  HttpLine owner(server.Address());
  owner.forwardedFor = {"192.0.2.1"};
  owner.Join("ann");
  Guesses stranger(server.Address());
  // Each group names one client in the ways that proxies write it. The lines make one list, whose
  // last entry the proxy added: what comes before is the stranger's claim to be the owner.
  const std::vector<std::vector<std::string>> clients[] = {
      {{"192.0.2.1", "203.0.113.9"},
       {"192.0.2.1, 203.0.113.9"},
       {"192.0.2.1,", " 203.0.113.9:5678 "},
       {"::ffff:203.0.113.9"},
       {"[203.0.113.9]:443"}},
      {{"192.0.2.1", "2001:db8::1"},
       {"[2001:db8::2]:443"},
       {"[2001:db8::3]"},
       {"2001:0db8:0000:0000:ffff:0000:0000:0004"},
       {"192.0.2.1", "2001:DB8::5"}},
  };
  for (const auto& forms : clients) {
    for (const auto& forwarded : forms) EXPECT_EQ(stranger.Guess(forwarded), 101) << forwarded[0];
    EXPECT_EQ(stranger.Guess(forms[0]), 429);
  }
  EXPECT_EQ(Try(owner, "login", Credentials("ann", HttpLine::kPassword)), 0);
  // From anywhere but the proxy, the header is a claim like any other, and counts for nothing.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(stranger.Guess({fmt::format("192.0.2.{}", i)}, "127.0.0.2"), 101);
  EXPECT_EQ(stranger.Guess({"192.0.2.1"}, "127.0.0.2"), 429);
  EXPECT_EQ(Try(owner, "login", Credentials("ann", HttpLine::kPassword)), 0);
  server.Stop();
}

TEST(ServerProxyTest, ItIsNamedByItsAddressInAnyForm) {
  for (const char* proxy : {"::ffff:127.0.0.1", "0:0:0:0:0:FFFF:7F00:0001"}) {
    TestServer server({"--proxy", proxy});
    HttpLine owner(server.Address());
    owner.forwardedFor = {"192.0.2.1"};
    owner.Join("ann");
    Guesses stranger(server.Address());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stranger.Guess({"203.0.113.9"}), 101) << proxy;
    EXPECT_EQ(Try(owner, "login", Credentials("ann", HttpLine::kPassword)), 0) << proxy;
    server.Stop();
  }
}

/// vantrell-cloud on a SQLite database, its standard error kept in a file.
struct LoggedServer {
  explicit LoggedServer(const std::string& proxy)
      : process({InstalledProgram("vantrell-cloud"), "serve", "--end-with-input", "--listen",
                 "127.0.0.1:0", "--db", "sqlite:" + (data.path / "cloud.db").string(), "--proxy",
                 proxy},
                data.path / "errors") {}

  /// Ends it, and gives what it wrote there.
  std::string Errors() {
    process.Finish();
    return exists(data.path / "errors") ? ReadFile(data.path / "errors") : "";
  }

  const TempFolder data;
  ChildProcess process;
};

TEST(ServerProxyTest, WhatIsNoAddressIsRefusedAtTheStart) {
  for (const char* proxy :
       {"localhost", "127.000.000.001", "127.1", "[::1]", "127.0.0.1:8080", "127.0.0.0/8"}) {
    LoggedServer server(proxy);
    EXPECT_EQ(server.process.ReadLine(), "") << proxy;
    EXPECT_THAT(server.Errors(), ShowsAll("--proxy", fmt::format("\"{}\"", proxy)));
  }
}

TEST(ServerProxyTest, AnEntryThatIsNoAddressIsLoggedOnceAndCountsByTheProxy) {
  LoggedServer server("127.0.0.1");
  const std::string address = server.process.ReadLine();
  HttpLine owner(address, "127.0.0.2");
  owner.Join("ann");
  Guesses stranger(address);
  for (const std::vector<std::string>& forwarded :
       std::vector<std::vector<std::string>>{{"unknown"}, {"203.0.113.9", "_hidden"}, {}, {""}}) {
    EXPECT_EQ(stranger.Guess(forwarded), 101);
  }
  EXPECT_EQ(stranger.Guess({"203.0.113.9, unknown"}), 101);
  EXPECT_EQ(stranger.Guess({}), 429);
  EXPECT_EQ(stranger.Guess({"203.0.113.9"}), 101);
  EXPECT_EQ(Try(owner, "login", Credentials("ann", HttpLine::kPassword)), 0);
  const std::string errors = server.Errors();
  int said = 0;
  for (std::size_t at = 0; (at = errors.find("X-Forwarded-For", at)) != errors.npos; ++at) ++said;
  EXPECT_EQ(said, 2) << errors;
  EXPECT_THAT(errors, ShowsAll("\"unknown\"", "without X-Forwarded-For"));
}

TEST_F(ServerAccountsTest, OneAddressGetsThirtyFailedLoginsAMinuteAcrossAccounts) {
  HttpLine school(server.Address(), "127.0.0.3");
  const auto fail = [&](int i) {
    return Try(school, "login", Credentials(fmt::format("u{}", i), "x"));
  };
  for (int i = 0; i < 29; ++i) ASSERT_EQ(fail(i), 101);
  // A login that works takes its try back.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Try(school, "login", Credentials("bob", HttpLine::kPassword)), 0);
  EXPECT_EQ(fail(29), 101);
  EXPECT_EQ(fail(30), 429);
  EXPECT_EQ(Try(school, "login", Credentials("ann", HttpLine::kPassword)), 429);
  EXPECT_EQ(Try(ann, "login", Credentials("ann", HttpLine::kPassword)), 0);
  Age("attempts", 1);
  EXPECT_EQ(Try(school, "login", Credentials("ann", HttpLine::kPassword)), 0);
}

// Sign-ups hash on a thread of their own, so that a flood of them leaves the logins of others
// alone, even from many addresses. Beyond its count, a sign-up costs no hashing.
TEST_F(ServerAccountsTest, AFloodOfSignUpsLeavesLoginsAloneAndOneAddressGetsSixtyAnHour) {
  int made = 0;
  std::deque<HttpLine> flood;
  const auto signUp = [&](const std::string& from) {
    HttpLine& line = flood.emplace_back(server.Address(), from.c_str());
    const std::string name = fmt::format("u{}", made++);
    line.Send("/api/signup",
              wire::Write(Request{
                  .row = {{"username", name}, {"password", "x"}, {"email", name + "@e.org"}}}));
  };
  const auto answers = [&] {
    std::map<int, int> statuses;
    for (HttpLine& line : std::exchange(flood, {})) ++statuses[line.Receive().status];
    return statuses;
  };

  // From networks of their own, as a network's addresses share one share of waiting.
  for (int i = 0; i < 600; ++i) signUp(fmt::format("127.0.{}.2", 10 + i % 10));
  // Once the last is answered, the server has read them all.
  EXPECT_NE(flood.back().Receive().status, 429);
  flood.pop_back();
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Try(ann, "login", Credentials("ann", HttpLine::kPassword)), 0);
  EXPECT_EQ(answers()[429], 0);

  for (int i = 0; i < 100; ++i) signUp("127.0.0.12");
  std::map<int, int> statuses = answers();
  EXPECT_EQ(statuses[200], 60);
  EXPECT_GT(statuses[429], 0);
  EXPECT_EQ(statuses[200] + statuses[429] + statuses[503], 100);
  Age("attempts", 60);
  signUp("127.0.0.12");
  EXPECT_THAT(answers(), ElementsAre(Pair(200, 1)));
}

// Over its count, an address is refused where its calls come in, so that its flood takes no
// place in the queue of the one signing thread: a sign-up from elsewhere waits only its turn.
// Each refusal is answered a second late, so that the flood's connections, each asking again once
// answered, make their thousand in some seconds, and stop together.
TEST_F(ServerAccountsTest, AFloodOfSignUpsFromOneAddressLeavesEveryOtherAddressItsSignUps) {
  const auto began = std::chrono::steady_clock::now();
  std::atomic<int> made = 0;
  const auto signUp = [&](HttpLine& line) {
    const std::string name = fmt::format("u{}", made++);
    return line
        .Ask("/api/signup",
             wire::Write(Request{
                 .row = {{"username", name}, {"password", "x"}, {"email", name + "@e.org"}}}))
        .status;
  };
  std::mutex mutex;
  std::map<int, int> flooded;
  {
    std::vector<std::jthread> flood;
    for (int i = 0; i < 160; ++i) {
      flood.emplace_back([&, address = server.Address()](const std::stop_token& stop) {
        HttpLine line(address, "127.0.0.20");
        std::map<int, int> statuses;
        while (!stop.stop_requested()) ++statuses[signUp(line)];
        const std::lock_guard lock(mutex);
        for (const auto& [status, count] : statuses) flooded[status] += count;
      });
    }
    while (made < 1100) std::this_thread::yield();  // of which 60 are let through
    std::vector<std::future<int>> others;
    for (int i = 0; i < 16; ++i) {
      others.push_back(std::async(std::launch::async, [&, i, address = server.Address()] {
        HttpLine line(address, fmt::format("127.0.0.{}", 30 + i).c_str());
        return signUp(line);
      }));
    }
    for (std::future<int>& other : others) EXPECT_EQ(other.get(), 200);
    // All at once: each stops once its refusal is answered, and one by one would take a second
    // each.
    for (std::jthread& thread : flood) thread.request_stop();
  }
  EXPECT_EQ(flooded[200], 60);
  EXPECT_GT(flooded[429], 1000);
  EXPECT_EQ(flooded[200] + flooded[429], made - 16);
  // The others were refused before they waited for the thread that counts in the database: it
  // counted only those that each instance let through before it heard the count, and the one that
  // each lets through in every minute since, in case the count was ended by hand.
  const auto minutes =
      std::chrono::duration_cast<std::chrono::minutes>(std::chrono::steady_clock::now() - began);
  EXPECT_LE(ParseInt(*Sql("SELECT max(tries) FROM attempts")), 2 * (60 + 1 + minutes.count()));
}

TEST_F(ServerAccountsTest, AResetRequestDoesNotTellWhetherTheAddressIsKnown) {
  for (const int status : {200, 200, 200, 429}) {
    const HttpReply known = ann.Ask("/api/reset", wire::Write(Address("ann@example.org")));
    const HttpReply unknown = bob.Ask("/api/reset", wire::Write(Address("eve@example.org")));
    EXPECT_EQ(known.status, status);
    EXPECT_EQ(std::tie(known.status, known.body), std::tie(unknown.status, unknown.body));
  }
  EXPECT_EQ(Try(ann, "reset", Address("ANN@example.org")), 429);
  server.Stop();
  EXPECT_THAT(FindFiles(server.folder.path, ".eml"), SizeIs(3));
}

// Each address has its own count of requests for an e-mail address. Those that have not signed in
// to its account share one more, so that what strangers can have mailed to it stays bounded; past
// that, the owner at an address of their own that never signed in is answered, and has the mail.
TEST_F(ServerAccountsTest, AStrangersResetRequestsLeaveTheOwnersOwnAndItsMailBounded) {
  HttpLine stranger(server.Address(), "127.0.0.9");
  HttpLine elsewhere(server.Address(), "127.0.0.10");
  for (const int code : {0, 0, 0, 429})
    EXPECT_EQ(Try(stranger, "reset", Address("ann@example.org")), code);
  EXPECT_EQ(Try(elsewhere, "reset", Address("Ann@example.org")), 0);
  HttpLine another(server.Address(), "127.0.0.11");
  EXPECT_EQ(Try(another, "reset", Address("ann@example.org")), 0);
  // What the stranger had mailed to the address lets its owner in.
  const std::string mail = server.TakeMail();
  const std::string token = mail.substr(mail.find("token=") + 6, 64);
  EXPECT_THAT(bob.Ask("/reset?token=" + token).body, Shows("type=\"password\""));
  for (const int code : {0, 0, 0, 429})
    EXPECT_EQ(Try(ann, "reset", Address("ann@example.org")), code);
  // An address that signs in to the account is the owner's from then on.
  HttpLine owner(server.Address(), "127.0.0.10");
  owner.Join("eve");
  EXPECT_EQ(Try(owner, "reset", Address("eve@example.org")), 0);

  // One address cannot mail everybody, whether they have accounts or not: twenty requests in all.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Try(stranger, "reset", Address(fmt::format("u{}@example.org", i))), 0);
  EXPECT_EQ(Try(stranger, "reset", Address("bob@example.org")), 429);
  EXPECT_EQ(Try(bob, "reset", Address("bob@example.org")), 0);
  server.Stop();
  EXPECT_THAT(FindFiles(server.folder.path, ".eml"), SizeIs(3 + 3 + 1 + 1 - 1));  // one taken
}

TEST_F(ServerAccountsTest, AResetLinkSetsOnePasswordAndEndsTheSessions) {
  const std::string old = AskForReset();
  Age("tokens", 30);
  EXPECT_EQ(bob.Ask("/reset?token=" + old).status, 404);
  EXPECT_EQ(Submit(old, "new"), 404);

  const std::string other = AskForReset();
  const std::string token = AskForReset();
  Age("tokens", 28);
  EXPECT_THAT(bob.Ask("/reset?token=" + token).body, ShowsAll("type=\"password\"", token));
  EXPECT_THAT(bob.Ask("/reset?token=%22%3E%3Cscript%3E").body, Not(Shows("script")));
  EXPECT_EQ(Submit(token, ""), 400);
  EXPECT_EQ(Submit(token, "%E6%96%B0+a%26*"), 200);
  EXPECT_EQ(Submit(token, "again"), 404);
  EXPECT_EQ(Submit(other, "again"), 404);

  EXPECT_EQ(Try(ann, "query", {.table = "_User"}), 401);
  EXPECT_EQ(Try(bob, "query", {.table = "_User"}), 0);
  EXPECT_EQ(Try(ann, "login", Credentials("ann", HttpLine::kPassword)), 101);
  EXPECT_EQ(Try(ann, "login", Credentials("ann", "新 a&*")), 0);
}

TEST_F(ServerAccountsTest, OfTwoLinksUsedAtOnceOneWorks) {
  const std::string first = AskForReset();
  const std::string second = AskForReset();
  ann.Send("/reset", "password=one&token=" + first);
  bob.Send("/reset", "password=two&token=" + second);
  const std::vector statuses = {ann.Receive().status, bob.Receive().status};
  EXPECT_THAT(statuses, ::testing::UnorderedElementsAre(200, 404));
  EXPECT_EQ(Try(ann, "login", Credentials("ann", statuses[0] == 200 ? "one" : "two")), 0);
}

TEST(ServerMailTest, GoesOutBySmtpWithTheSitesLink) {
  const ListeningSocket smtp;
  TestServer server({"--smtp", "smtp://" + smtp.Address(), "--mail-from", "game@example.org",
                     "--site", "https://cloud.example"});
  HttpLine ann(server.Address());
  ann.Join("ann");
  ann.Call("reset", Address("ann@example.org"));

  Line sender = smtp.Accept();
  std::string heard;
  for (const char* reply :
       {"220 ready\r\n", "250 hello\r\n", "250 sender\r\n", "250 recipient\r\n"}) {
    sender.Write(reply);
    heard += sender.ReadThrough("\r\n");
  }
  sender.Write("354 go on\r\n");
  heard += sender.ReadThrough("\r\n.\r\n");
  sender.Write("250 taken\r\n");
  sender.ReadThrough("QUIT");
  sender.Write("221 bye\r\n");
  EXPECT_THAT(heard, ShowsAll("MAIL FROM:<game@example.org>", "RCPT TO:<ann@example.org>",
                              "https://cloud.example/reset?token="));
}

}  // namespace
}  // namespace vantrell
