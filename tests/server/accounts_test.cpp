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

// Behind a proxy every connection comes from it, so only its word tells strangers and owners apart.
TEST(ServerProxyTest, TheTrustedProxyNamesTheAddressAndNobodyElseDoes) {
  TestServer server({"--proxy", "127.0.0.1"});
  HttpLine owner(server.Address());
  owner.Join("ann");
  const auto guess = [&](const char* forwardedFor, const char* source = "127.0.0.1") {
    HttpLine stranger(server.Address(), source);
    stranger.forwardedFor = forwardedFor;
    return Try(stranger, "login", Credentials("ann", "guess"));
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(guess("198.51.100.7, 203.0.113.9"), 101);
  EXPECT_EQ(guess("203.0.113.9"), 429);
  owner.forwardedFor = "192.0.2.1";
  EXPECT_EQ(Try(owner, "login", Credentials("ann", HttpLine::kPassword)), 0);
  // From anywhere but the proxy, the header is a claim like any other, and counts for nothing.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(guess(fmt::format("192.0.2.{}", i).c_str(), "127.0.0.2"), 101);
  EXPECT_EQ(guess("192.0.2.1", "127.0.0.2"), 429);
  EXPECT_EQ(Try(owner, "login", Credentials("ann", HttpLine::kPassword)), 0);
  server.Stop();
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
