/*
 * Sends table operations to a running server as ann, bob and strangers, and checks both the
 * answers and what is stored afterwards. Refusal tests run a batch of attempts between two
 * snapshots of what ann can read, and the snapshots must be equal. The other tests race for one
 * row, repeat a create under one key or upload files, then read the outcome back by query, login
 * or SQL. Try gives 0 for a granted request, whereas Race gives HTTP statuses with their counts.
 */
#include "server_test.h"

namespace vantrell {
namespace {

using ::testing::Pair;

// One request that must fail. Attempts in a list share one pair of snapshots, so one that wrongly
// went through can also upset the comparison at the end of its batch.
struct Attempt {
  const char* operation;
  Request request;
  int code;
};

class ServerRowsTest : public ServerTest {
 protected:
  /// All that `line` can read.
  static std::string Everything(HttpLine& line) {
    std::string seen;
    // LimitTable is left out because a query of it that names no Identity is itself refused with
    // 403.
    for (const char* table :
         {"_User", "GameTable", "MyGameTable", "TradeTable", "EmailTable", "ControllerTable"}) {
      // The answers are joined as wire text, so an added, lost or altered row makes two snapshots
      // differ.
      seen += wire::Write(line.Call("query", {.table = table}));
    }
    return seen;
  }

  /// Each is refused with its code, and together they change nothing.
  void ExpectRefused(HttpLine& line, const std::vector<Attempt>& attempts) {
    // The snapshot is ann's view even when `line` is another client: a stranger or a banned
    // account could not make these queries. Bob's own mail and saves are not in it.
    const std::string before = Everything(ann);
    for (const auto& [operation, request, code] : attempts) {
      EXPECT_EQ(Try(line, operation, request), code) << operation << wire::Write(request);
    }
    EXPECT_EQ(Everything(ann), before);
  }

  // Login answers with the account's own row, including columns such as isblock and file that a
  // query of _User does not show. It also works for a banned account.
  Row OwnRow(HttpLine& line, const std::string& name) {
    return line.Call("login", {.row = {{"username", name}, {"password", HttpLine::kPassword}}})
        .at(0);
  }
};

TEST_F(ServerRowsTest, NobodyTouchesWhatIsNotTheirs) {
  const std::string record = Create(ann, "GameTable", {{"wulin", "10"}});
  // Bob needs a save of his own here: it makes his second create a 409, and lets the list try to
  // change the owner of a row that is his.
  const std::string own = Create(bob, "GameTable", {});
  const std::string line = Create(ann, "MyGameTable", kChatLine);
  const std::string listing = Create(ann, "TradeTable", kListing);
  // In these tests a mail is stored only after a Sell whose first argument is the addressee and
  // whose second is the sender.
  Sell(ann, bob);
  const std::string mail = Create(bob, "EmailTable", kMailToAnn);
  // An operation that the table does not offer to clients gives 403. Where updates are offered,
  // one aimed at another's row gives 404, as for an id that does not exist, and so does one that
  // would change the username. The update that pairs "eve" with money 1 must store neither.
  ExpectRefused(
      bob, {
               {"query", {.table = "_User", .where = {{"email", "ann@example.org"}}}, 403},
               {"query", {.table = "_User", .where = {{"password_hash", "x"}}}, 400},
               {"query", {.table = "_User", .descending = "username"}, 403},
               {"create", {.table = "_User", .row = {{"username", "eve"}}}, 403},
               {"update", {.table = "_User", .id = annId, .row = {{"money", 1}}}, 404},
               {"update",
                {.table = "_User", .id = bobId, .row = {{"username", "eve"}, {"money", 1}}},
                404},
               {"update", {.table = "_User", .id = bobId, .row = {{"password", "x"}}}, 400},
               {"delete", {.table = "_User", .id = annId}, 403},
               {"query", {.table = "GameTable", .where = {{"username", "ann"}}}, 403},
               {"create", {.table = "GameTable", .row = {{"username", "eve"}}}, 403},
               {"create", {.table = "GameTable"}, 409},
               {"update", {.table = "GameTable", .id = record, .row = {{"wulin", "0"}}}, 404},
               {"update", {.table = "GameTable", .id = own, .row = {{"username", "eve"}}}, 404},
               {"delete", {.table = "GameTable", .id = record}, 403},
               {"create", {.table = "MyGameTable", .row = With(kChatLine, "ZhangHao", "ann")}, 403},
               {"update", {.table = "MyGameTable", .id = line, .row = kChatLine}, 403},
               {"delete", {.table = "MyGameTable", .id = line}, 403},
               {"create", {.table = "TradeTable", .row = With(kListing, "account", "ann")}, 403},
               {"update", {.table = "TradeTable", .id = listing, .row = {{"num", "1"}}}, 403},
               {"query", {.table = "EmailTable", .where = {{"account", "ann"}}}, 403},
               {"update", {.table = "EmailTable", .id = mail, .row = {{"isnew", "0"}}}, 404},
               {"delete", {.table = "EmailTable", .id = mail}, 404},
               {"create", {.table = "ControllerTable", .row = {{"notice", "x"}}}, 403},
               {"update", {.table = "ControllerTable", .id = "1", .row = {{"notice", "x"}}}, 403},
               {"delete", {.table = "ControllerTable", .id = "1"}, 403},
               {"query", {.table = "LimitTable"}, 403},
               {"query", {.table = "LimitTable", .where = {{"Times", "4"}}}, 403},
               {"create", {.table = "LimitTable", .row = {{"Identity", "x"}, {"Times", "9"}}}, 403},
               {"update", {.table = "LimitTable", .id = "1", .row = {{"Times", "0"}}}, 403},
               {"delete", {.table = "LimitTable", .id = "1"}, 403},
           });
  // Bob sent a mail and ann holds it, yet his own query shows none. Of the two saves stored, he
  // sees just his.
  EXPECT_THAT(bob.Call("query", {.table = "EmailTable"}), IsEmpty());
  EXPECT_THAT(bob.Call("query", {.table = "GameTable"}), SizeIs(1));
}

TEST_F(ServerRowsTest, StrangersAndTheBannedGetOnlyThePublicTables) {
  const std::string record = Create(bob, "GameTable", {});
  const std::string listing = Create(ann, "TradeTable", kListing);
  HttpLine stranger(server.Address());
  ASSERT_TRUE(server.Operate({"ban", "bob"}));
  // The same list runs for both, and only the code differs: 401 for a client without an account,
  // 403 for a known account that is banned.
  for (const auto& [line, code] : {std::pair(&stranger, 401), std::pair(&bob, 403)}) {
    ExpectRefused(*line,
                  {
                      {"query", {.table = "_User"}, code},
                      {"query", {.table = "GameTable"}, code},
                      {"query", {.table = "MyGameTable"}, code},
                      {"query", {.table = "TradeTable"}, code},
                      {"query", {.table = "EmailTable"}, code},
                      {"create", {.table = "MyGameTable", .row = kChatLine}, code},
                      {"create", {.table = "TradeTable", .row = kListing}, code},
                      {"create", {.table = "EmailTable", .row = kMailToAnn}, code},
                      {"update", {.table = "GameTable", .id = record}, code},
                      {"update", {.table = "_User", .id = bobId, .row = {{"isblock", "0"}}}, code},
                      {"delete", {.table = "TradeTable", .id = listing}, code},
                      {"upload", {}, code},
                  });
    // These two reads stay open to both, LimitTable as long as the query names an Identity.
    EXPECT_EQ(Try(*line, "query", {.table = "ControllerTable"}), 0);
    EXPECT_EQ(Try(*line, "query", {.table = "LimitTable", .where = {{"Identity", "x"}}}), 0);
  }
  EXPECT_EQ(OwnRow(bob, "bob").Text("isblock"), "1");
  ASSERT_TRUE(server.Operate({"pardon", "bob"}));
  EXPECT_EQ(Try(bob, "query", {.table = "TradeTable"}), 0);
}

TEST_F(ServerRowsTest, AClientOnlyEverGivesItselfItsFirstStanding) {
  // Sends a standing and gives the one that login then shows, so a value that the server ignores
  // appears as the old one.
  const auto after = [&](const char* sent) {
    bob.Call("update", {.table = "_User", .id = bobId, .row = {{"isblock", sent}}});
    return OwnRow(bob, "bob").Text("isblock");
  };
  // A new account has no standing. "2" is ignored, "0" is taken as the first, and after that "1"
  // changes nothing. Once the operator has muted bob, "0" does not lift it.
  EXPECT_EQ(after("2"), "");
  EXPECT_EQ(after("0"), "0");
  EXPECT_EQ(after("1"), "0");
  ASSERT_TRUE(server.Operate({"mute", "bob"}));
  EXPECT_EQ(after("0"), "2");
  // Muting stops bob from writing chat lines, but he still reads them and still lists goods for
  // sale.
  EXPECT_EQ(Try(bob, "create", {.table = "MyGameTable", .row = kChatLine}), 403);
  EXPECT_EQ(Try(bob, "query", {.table = "MyGameTable"}), 0);
  EXPECT_EQ(Try(bob, "create", {.table = "TradeTable", .row = kListing}), 0);
}

TEST_F(ServerRowsTest, BadInputIsRefusedAndChangesNothing) {
  // Alters one field of a listing that is otherwise accepted, so the 400 can only come from that
  // field.
  const auto listing = [&](const char* key, wire::Value value) {
    return Attempt{"create", {.table = "TradeTable", .row = With(kListing, key, value)}, 400};
  };
  // Takes a std::string, not a C string, so that {"a\0b", 3} keeps its zero byte and reaches the
  // server with all three bytes.
  const auto chat = [](std::string text) {
    return Attempt{"create", {.table = "MyGameTable", .row = {{"Password", text}}}, 400};
  };
  const std::string id = Create(ann, "TradeTable", kListing);
  Row wide;
  for (int i = 0; i < 100; ++i) wide.Put(std::to_string(i), i);
  // A malformed id, or one of 30 digits, which no 64-bit number holds, counts as a row that is not
  // there: 404 and not 400. A request is refused whole, so the valid name "x" beside leitai -1
  // must not be stored either. The 70,000-character table name gives 413, for its size, before the
  // name itself matters.
  ExpectRefused(
      bob,
      {
          {"query", {.table = "ControllerTable", .row = wide}, 400},
          {"query", {.table = "tokens"}, 400},
          {"query", {.table = "_User", .descending = "money\"; DROP TABLE accounts; --"}, 400},
          {"query", {.table = "_User", .where = {{"money", "much"}}}, 400},
          {"query", {.table = "_User", .where = {{"money", 1}, {"leitai", 1}}}, 400},
          {"query", {.table = "_User", .limit = -1}, 400},
          {"query", {.table = "_User", .limit = wire::kMostRows + 1}, 400},
          {"delete", {.table = "TradeTable", .id = id + " OR 1=1"}, 404},
          {"delete", {.table = "TradeTable", .id = std::string(30, '9')}, 404},
          {"update", {.table = "_User", .id = bobId, .row = {{"name", "x"}, {"leitai", -1}}}, 400},
          listing("num", "0"),
          listing("num", "10001"),
          listing("num", 30),
          listing("id", "1"),
          listing("content", Texts{"木剑"}),
          listing("content", Texts{"木剑", "武器", "white", "", "1", "5", "NaN"}),
          listing("inherentname", Texts{"1"}),
          chat(""),
          chat(std::string(wire::kLongestChatLine + 1, 'x')),
          chat({"a\0b", 3}),
          {"create", {.table = "MyGameTable"}, 400},
          {"create", {.table = "MyGameTable", .key = std::string(101, 'k'), .row = kChatLine}, 400},
          {"create", {.table = "EmailTable", .row = With(kMailToAnn, "itemnum", Texts{"-5"})}, 400},
          {"create", {.table = "EmailTable", .row = With(kMailToAnn, "account", "nobody")}, 403},
          {"create", {.table = std::string(70'000, 'x')}, 413},
          {"drop", {}, 404},
      });

  // Written by hand, since these are not what wire::Write makes of a Request. They include a
  // misspelled key, a byte that is not UTF-8, and 4294967296, which is one more than 32 bits hold.
  // The nested arrays come to about 60,000 bytes, less than the body that gets 413 above, so they
  // are refused for what they hold and not for their size.
  const std::string bodies[] = {
      "",
      "[]",
      "{\"table\":7}",
      "{\"tabel\":\"_User\"}",
      "{\"table\":\"\xff\"}",
      R"({"table":"_User","where":{"money":4294967296}})",
      "{\"row\":{\"a\":" + std::string(30'000, '[') + std::string(30'000, ']') + "}}"};
  for (const std::string& body : bodies)
    EXPECT_EQ(bob.Ask("/api/query", body).status, 400) << body.substr(0, 50);
  EXPECT_EQ(bob.Ask("/api/upload", std::string(wire::kLargestUpload + 1, 'x')).status, 413);

  // Quotes, a comment mark, a backslash, text that looks like a bound parameter and a four-byte
  // UTF-8 character must come back exactly as sent.
  const Row odd = {{"Password", "'); DROP TABLE mails; -- \\ :v0 ? \"𠮷\""}};
  Create(bob, "MyGameTable", odd);
  EXPECT_EQ(ann.Call("query", {.table = "MyGameTable"}).at(0).Text("Password"),
            odd.Text("Password"));
}

TEST_F(ServerRowsTest, QueriesOrderByNumberAndShowOnlyTheLeaderboardsColumns) {
  // Cat has neither name nor money and must come last, as the empty row. PostgreSQL by default
  // puts nulls first in a descending order, SQLite last.
  HttpLine(server.Address()).Join("cat");
  // 9 and 10 tell the two orders apart: compared as text, "9" would stand above "10". The "mima"
  // value must not show in the rows that bob gets.
  ann.Call("update",
           {.table = "_User", .id = annId, .row = {{"name", "甲"}, {"money", 9}, {"mima", "x"}}});
  bob.Call("update", {.table = "_User", .id = bobId, .row = {{"name", "乙"}, {"money", 10}}});
  EXPECT_THAT(
      bob.Call("query", {.table = "_User", .descending = "money"}),
      ElementsAre(Row{{"money", 10}, {"name", "乙"}}, Row{{"money", 9}, {"name", "甲"}}, Row()));
  EXPECT_THAT(bob.Call("query", {.table = "_User", .where = {{"money", 9}}}), SizeIs(1));

  // Odd lines are ann's and even ones bob's. None sends a num, yet descending by it gives the
  // newest first. Eleven lines reach two digits, where a text order would put 9 ahead of 11 and
  // 10.
  for (int i = 1; i <= 11; ++i)
    Create(i % 2 ? ann : bob, "MyGameTable", {{"Password", std::to_string(i)}});
  std::string newest;
  for (const Row& line :
       ann.Call("query", {.table = "MyGameTable", .descending = "num", .limit = 3})) {
    newest += line.Text("ZhangHao") + line.Text("Password");
  }
  EXPECT_EQ(newest, "ann11bob10ann9");
}

TEST_F(ServerRowsTest, OfManyWhoRaceOneWins) {
  const std::string listing = Create(ann, "TradeTable", kListing);
  // One delete gets the listing and the other 63 find it gone, so goods cannot be handed out
  // twice.
  EXPECT_THAT(Race(64, "delete", {.table = "TradeTable", .id = listing}),
              ElementsAre(Pair(200, 1), Pair(404, 63)));
  // A deleted listing's id is not given out again, or a late delete could hit the new listing.
  EXPECT_NE(Create(ann, "TradeTable", kListing), listing);
  EXPECT_THAT(Race(16, "create", {.table = "GameTable"}), ElementsAre(Pair(200, 1), Pair(409, 15)));

  const Row mail = With(kMailToAnn, "account", "bob");
  Sell(bob, ann);
  const std::string id = Create(ann, "EmailTable", mail);
  const Row read = With(mail, "isnew", "0");
  // Marking a mail as read must leave its other fields as they were. This refused try does not use
  // the mail up, for the race below still has a winner.
  EXPECT_EQ(Try(bob, "update",
                {.table = "EmailTable", .id = id, .row = With(read, "itemnum", Texts{"99"})}),
            404);
  // Only a mail that is still new can be marked, so one of 16 succeeds. Bob cannot then turn it
  // back to new, which would let him mark it again.
  EXPECT_THAT(Race(16, "update", {.table = "EmailTable", .id = id, .row = read}),
              ElementsAre(Pair(200, 1), Pair(404, 15)));
  EXPECT_EQ(Try(bob, "update", {.table = "EmailTable", .id = id, .row = mail}), 403);
}

TEST_F(ServerRowsTest, AKeyStoresOneRowEvenAfterThatRowIsGone) {
  const Request sale = {.table = "EmailTable", .key = "sale", .row = kMailToAnn};
  const auto inbox = [&] { return ann.Call("query", {.table = "EmailTable"}); };
  Sell(ann, bob);
  // All 16 answers are good, though one row is stored: a sender who repeats a create after a lost
  // answer is not told that it failed.
  EXPECT_THAT(Race(16, "create", sale), ElementsAre(Pair(200, 16)));
  ASSERT_THAT(inbox(), SizeIs(1));
  const std::string id = inbox()[0].Text("objectId");
  ann.Call("delete", {.table = "EmailTable", .id = id});
  // The key outlives its row. The repeat answers with the old id and stores nothing, so a mail
  // already taken and deleted does not arrive again.
  EXPECT_EQ(bob.Call("create", sale).at(0).Text("objectId"), id);
  EXPECT_THAT(inbox(), IsEmpty());

  // Ann now sends the same request under the same key, and it is stored, as a key counts per
  // sender.
  Sell(ann, ann);
  ann.Call("create", sale);  // nobody can use up another's key
  EXPECT_THAT(inbox(), SizeIs(1));
}

TEST_F(ServerRowsTest, AnAccountKeepsItsSaveAndItsLastUpload) {
  const auto upload = [](HttpLine& line, const std::string& bytes) {
    return wire::ReadAnswer(line.Ask("/api/upload", bytes).body).at(0).Text("file");
  };
  // Points ann's account at an upload and gives the file that her login then shows. A reference
  // that is not accepted leaves the earlier one in place.
  const auto adopt = [&](const std::string& file) {
    ann.Call("update", {.table = "_User", .id = annId, .row = {{"file", file}}});
    return OwnRow(bob, "ann").Text("file");
  };
  // The length keeps the leading zero byte. The bytes 00 FF 21 are "AP8h" in base64, which the
  // last check looks for.
  const std::string save = upload(ann, {"\0\xff!", 3});
  EXPECT_EQ(adopt(save), save);
  // Ann cannot adopt bob's upload, so her file is still `save`.
  EXPECT_EQ(adopt(upload(bob, "bob's")), save);
  for (int i = 0; i < 3; ++i) upload(ann, "later");
  // Ann has uploaded four times. Two rows remain: the save that her account points to, which later
  // uploads must not push out, and the latest one.
  EXPECT_EQ(Sql("SELECT count(*) FROM uploads WHERE account = " + annId), "2");
  EXPECT_EQ(Sql("SELECT base64 FROM uploads WHERE reference = '" + save + "'"), "AP8h");
}

}  // namespace
}  // namespace vantrell
