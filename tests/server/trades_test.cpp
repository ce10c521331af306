#include <future>
#include <set>
#include <thread>

#include "platform/clock.h"
#include "server/rows.h"
#include "server_test.h"

namespace vantrell {
namespace {

using ::testing::_;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Eq;
using ::testing::Pair;

class ServerTradesTest : public ServerTest {
 protected:
  /// Sends the request twice, and expects the same answer each time.
  static wire::Rows Twice(HttpLine& line, const std::string& operation, const Request& request) {
    const wire::Rows first = line.Call(operation, request);
    EXPECT_EQ(line.Call(operation, request), first) << operation << wire::Write(request);
    return first;
  }

  int Count(const std::string& table) { return std::stoi(*Sql("SELECT count(*) FROM " + table)); }

  static wire::Rows Inbox(HttpLine& line) { return line.Call("query", {.table = "EmailTable"}); }

  static int Mail(HttpLine& line, const Row& mail, const std::string& key = "") {
    return Try(line, "create", {.table = "EmailTable", .key = key, .row = mail});
  }

  /// Stores `count` copies of the listing, as so many more creates of its seller's would.
  void Copy(const std::string& listing, int count) {
    Sql(fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
        "INSERT INTO listings (\"createdAt\", \"updatedAt\", account, num, kind, content, address) "
        "SELECT \"createdAt\", \"updatedAt\", account, num, kind, content, address FROM listings, "
        "n "
        "WHERE id = {} RETURNING id",
        count, listing));
  }

  HttpLine cat{server.Address()};
  const std::string catId = cat.Join("cat").Text("objectId");
};

TEST_F(ServerTradesTest, ARepeatedKeyGetsTheFirstAnswerAndChangesNothingMore) {
  const Request list = {.table = "TradeTable", .key = "list", .row = kListing};
  const std::string listing = Twice(ann, "create", list).at(0).Text("objectId");
  EXPECT_EQ(Count("listings"), 1);

  const Request buy = {.table = "TradeTable", .id = listing, .key = "buy"};
  Twice(bob, "delete", buy);
  EXPECT_EQ(Try(cat, "delete", buy), 404);  // a key is its account's own
  EXPECT_EQ(Count("purchases"), 1);

  const Request pay = {.table = "EmailTable", .key = "pay", .row = kMailToAnn};
  const std::string mail = Twice(bob, "create", pay).at(0).Text("objectId");
  EXPECT_THAT(Inbox(ann), SizeIs(1));

  Request read = {
      .table = "EmailTable", .id = mail, .key = "read", .row = With(kMailToAnn, "isnew", "0")};
  Twice(ann, "update", read);
  read.key.clear();
  EXPECT_EQ(Try(ann, "update", read), 404);

  Request remove = {.table = "EmailTable", .id = mail, .key = "remove"};
  Twice(ann, "delete", remove);
  remove.key.clear();
  EXPECT_EQ(Try(ann, "delete", remove), 404);

  EXPECT_EQ(bob.Call("create", pay).at(0).Text("objectId"), mail);
  EXPECT_THAT(Inbox(ann), IsEmpty());
  EXPECT_NE(bob.Call("create", list).at(0).Text("objectId"), listing);
  EXPECT_EQ(Count("listings"), 1);
}

// A trade moves the record with its request: a listing takes its fee and a trade, a purchase its
// price, a collected mail adds its pay. One that would take a count below nothing does nothing.
TEST_F(ServerTradesTest, ATradeMovesTheRecordWithItsRequestOrDoesNothingAtAll) {
  for (HttpLine* line : {&ann, &bob}) Create(*line, "GameTable", {{"wulin", "40"}, {"trade", "1"}});
  const auto record = [](HttpLine& line) {
    return line.Call("query", {.table = "GameTable"}).at(0);
  };
  const Row fee = {{"wulin", -10}, {"trade", -1}, {"score", "2.5"}};

  EXPECT_EQ(
      Try(ann, "create", {.table = "TradeTable", .row = kListing, .change = {{"wulin", -41}}}),
      402);
  EXPECT_EQ(Count("listings"), 0);
  const std::string listing =
      Twice(ann, "create", {.table = "TradeTable", .key = "list", .row = kListing, .change = fee})
          .at(0)
          .Text("objectId");
  EXPECT_EQ(record(ann).Text("wulin"), "30");
  EXPECT_EQ(record(ann).Text("trade"), "0");
  EXPECT_EQ(record(ann).Get<Texts>("score"), Texts{"2.5"});
  EXPECT_EQ(Try(ann, "create", {.table = "TradeTable", .row = kListing, .change = fee}), 402)
      << "no trade left";

  const Request buy = {.table = "TradeTable",
                       .id = listing,
                       .key = "buy",
                       .change = {{"wulin", -30}, {"trade", -1}}};
  Twice(bob, "delete", buy);
  EXPECT_EQ(record(bob).Text("wulin"), "10");
  EXPECT_EQ(record(bob).Text("trade"), "0");

  const std::string mail = Inbox(ann).at(0).Text("objectId");
  Request collect = {.table = "EmailTable",
                     .id = mail,
                     .key = "collect",
                     .row = {{"isnew", "0"}},
                     .change = {{"wulin", 31}}};
  EXPECT_EQ(Try(ann, "update", collect), 403) << "not what the mail pays";
  collect.change = {{"wulin", 30}};
  Twice(ann, "update", collect);
  EXPECT_EQ(record(ann).Text("wulin"), "60");

  EXPECT_EQ(Try(bob, "update", {.table = "GameTable", .change = {{"wulin", -11}}}), 402);
  const Request spend = {
      .table = "GameTable", .key = "spend", .change = {{"wulin", -10}, {"point", 5}}};
  EXPECT_EQ(Twice(bob, "update", spend).at(0).Text("wulin"), "0");
  EXPECT_EQ(record(bob).Text("point"), "5");
  EXPECT_EQ(Try(bob, "update", {.table = "GameTable", .change = {{"sell", 5}}}), 400);
  EXPECT_EQ(Try(bob, "create", {.table = "MyGameTable", .row = kChatLine, .change = fee}), 400);
}

// A change that would take a count beyond the largest is refused as that, and not as one that
// holds too little: the game tells the player which.
TEST_F(ServerTradesTest, ACountPastTheLargestIsRefusedWithACodeOfItsOwn) {
  Create(bob, "GameTable", {{"wulin", "2147483600"}, {"point", "5"}});
  const std::pair<Row, int> kChanges[] = {
      {{{"wulin", 47}}, 0},  // up to the largest
      {{{"wulin", 1}}, 416},
      {{{"point", -6}}, 402},
      {{{"wulin", 1}, {"point", -6}}, 402},  // too little, whatever else
      {{{"wulin", -1}, {"point", 2147483647}}, 416},
  };
  for (const auto& [change, code] : kChanges) {
    EXPECT_EQ(Try(bob, "update", {.table = "GameTable", .change = change}), code)
        << wire::Write(wire::Rows{change});
  }
  const Row record = bob.Call("query", {.table = "GameTable"}).at(0);
  EXPECT_EQ(record.Text("wulin"), "2147483647");
  EXPECT_EQ(record.Text("point"), "5");

  // A mail whose coins the record cannot hold stays unread, to be collected once it can.
  const std::string listing = Create(ann, "TradeTable", kListing);
  cat.Call("delete", {.table = "TradeTable", .id = listing});
  Create(ann, "GameTable", {{"wulin", "2147483647"}});
  const std::string mail = Inbox(ann).at(0).Text("objectId");
  EXPECT_EQ(
      Try(ann, "update",
          {.table = "EmailTable", .id = mail, .row = {{"isnew", "0"}}, .change = {{"wulin", 30}}}),
      416);
  EXPECT_EQ(Inbox(ann).at(0).Text("isnew"), "1");
}

// A purchase takes what the listing asks, and one trade: a device cannot pay less, and its seller
// still be paid in full.
TEST_F(ServerTradesTest, APurchaseTakesExactlyTheListingsPriceAndOneTrade) {
  Create(bob, "GameTable", {{"wulin", "100"}, {"trade", "5"}, {"dateTime", "01/01/2026"}});
  const std::string listing = Create(ann, "TradeTable", kListing);  // for 30
  const Row kWrong[] = {
      {{"wulin", -29}, {"trade", -1}, {"renew", "01/01/2026"}},
      {{"wulin", 0}, {"trade", -1}},
      {{"wulin", -29}, {"trade", -1}},
      {{"wulin", -31}, {"trade", -1}},
      {{"wulin", -30}},
      {{"trade", -1}},
      {{"wulin", -30}, {"trade", 0}},
      {{"wulin", -30}, {"trade", -2}},
      {{"wulin", -30}, {"trade", -1}, {"point", 1}},
      {{"wulin", -30}, {"trade", -1}, {"score", "2.5"}},
  };
  for (const Row& change : kWrong) {
    EXPECT_EQ(Try(bob, "delete", {.table = "TradeTable", .id = listing, .change = change}), 403)
        << wire::Write(wire::Rows{change});
  }
  EXPECT_EQ(Count("listings"), 1);
  EXPECT_EQ(Count("purchases"), 0);
  EXPECT_THAT(Inbox(ann), IsEmpty());

  // With the device's day, as the game sends each trade's change.
  bob.Call("delete", {.table = "TradeTable",
                      .id = listing,
                      .change = {{"wulin", -30}, {"trade", -1}, {"renew", "01/01/2026"}}});
  const Row record = bob.Call("query", {.table = "GameTable"}).at(0);
  EXPECT_EQ(record.Text("wulin"), "70");
  EXPECT_EQ(record.Text("trade"), "4");
  EXPECT_THAT(Inbox(ann), SizeIs(1));
}

// Changes of one record at the same moment, each under its own key, all count.
TEST_F(ServerTradesTest, ChangesOfOneRecordAtTheSameMomentAllCount) {
  Create(bob, "GameTable", {{"wulin", "0"}});
  std::deque<HttpLine> lines;
  for (int i = 0; i < 20; ++i) lines.emplace_back(server.Address()).token = bob.token;
  int key = 0;
  for (HttpLine& line : lines) {
    line.Send("/api/update", wire::Write(Request{.table = "GameTable",
                                                 .key = fmt::format("at once {}", ++key),
                                                 .change = {{"wulin", 5}, {"energy", 1}}}));
  }
  for (HttpLine& line : lines) EXPECT_TRUE(line.Receive().IsGood());
  const Row record = bob.Call("query", {.table = "GameTable"}).at(0);
  EXPECT_EQ(record.Text("wulin"), "100");
  EXPECT_EQ(record.Text("energy"), "20");
}

// The day's allowances come once, with the first change that names a day later than the
// record's, however many devices send one at the same moment and whatever becomes of it; a day
// before it renews nothing.
TEST_F(ServerTradesTest, ARecordIsRenewedOnceADayWhicheverChangeComesFirst) {
  Create(bob, "GameTable", {{"dateTime", "12/31/2025"}, {"trade", "0"}, {"energy", "0"}});
  std::deque<HttpLine> lines;
  for (int i = 0; i < 20; ++i) lines.emplace_back(server.Address()).token = bob.token;
  int key = 0;
  for (HttpLine& line : lines) {
    line.Send("/api/update",
              wire::Write(Request{.table = "GameTable",
                                  .key = fmt::format("new day {}", ++key),
                                  .change = {{"renew", "01/01/2026"}, {"trade", -1}}}));
  }
  for (HttpLine& line : lines) EXPECT_TRUE(line.Receive().IsGood());
  const auto expectRecord = [&](const char* date, const char* trade, const char* energy) {
    const Row record = bob.Call("query", {.table = "GameTable"}).at(0);
    EXPECT_THAT((std::array{record.Text("dateTime"), record.Text("trade"), record.Text("sell"),
                            record.Text("energy")}),
                ElementsAre(date, trade, "20", energy));
  };
  expectRecord("01/01/2026", "0", "300");

  Request spend = {
      .table = "GameTable", .key = "spend", .change = {{"energy", -3}, {"renew", "01/01/2026"}}};
  EXPECT_EQ(Try(bob, "update", spend), 0);
  expectRecord("01/01/2026", "0", "297");
  EXPECT_EQ(Try(bob, "update", {.table = "GameTable", .change = {{"renew", "12/30/2025"}}}), 0);
  expectRecord("01/01/2026", "0", "297");
  for (const char* day : {"2026-01-02", "13/01/2026", "1/2/2026"}) {
    EXPECT_EQ(Try(bob, "update", {.table = "GameTable", .change = {{"renew", day}}}), 400) << day;
  }
  expectRecord("01/01/2026", "0", "297");

  // A change refused for what the record holds renews all the same: the device has called on
  // that day, and learns from the record why it was refused.
  EXPECT_EQ(Try(bob, "update",
                {.table = "GameTable", .change = {{"renew", "01/02/2026"}, {"wulin", -1}}}),
            402);
  expectRecord("01/02/2026", "20", "300");

  // Sent again on the next day, a change is the same request, which counts once; the day is the
  // one that it is sent on.
  spend.change = {{"energy", -3}, {"renew", "01/03/2026"}};
  EXPECT_EQ(Try(bob, "update", spend), 0);
  expectRecord("01/03/2026", "20", "300");
}

// A create that meets its twin half way waits for it, then finds its fee taken: it is answered
// with the twin's outcome, and leaves nothing of its own, no second listing.
TEST_F(ServerTradesTest, ACreateThatMeetsItsTwinHalfWayLeavesNothingOfItsOwn) {
  Create(bob, "GameTable", {{"wulin", "40"}, {"trade", "1"}});
  const Request list = {.table = "TradeTable",
                        .key = "list",
                        .row = kListing,
                        .change = {{"wulin", -10}, {"trade", -1}}};
  const auto create = [&](server::Database& database) {
    return server::Create(database, bob.token, list, "192.0.2.1").at(0).Text("objectId");
  };
  std::promise<void> made;
  std::promise<void> release;
  std::string first;
  std::jthread twin([&] {
    server::Database database(server.database);
    database.Transaction([&] {
      first = create(database);
      made.set_value();
      release.get_future().wait();
    });
  });
  made.get_future().wait();
  auto second = std::async(std::launch::async, [&] {
    server::Database database(server.database);
    return create(database);
  });
  // The second is under way, or waiting for the first's rows, when the first commits.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  release.set_value();
  twin.join();
  EXPECT_EQ(second.get(), first);
  EXPECT_EQ(Count("listings"), 1);
  const Row record = bob.Call("query", {.table = "GameTable"}).at(0);
  EXPECT_EQ(record.Text("wulin"), "30");
  EXPECT_EQ(record.Text("trade"), "0");
}

// A game may ask again about a trade after any time away; other keys need only outlive a resend.
TEST_F(ServerTradesTest, ATradesKeysOutliveAWeekAndOthersDoNot) {
  const Request buy = {
      .table = "TradeTable", .id = Create(ann, "TradeTable", kListing), .key = "buy"};
  bob.Call("delete", buy);
  const auto rename = [&](const char* name) {
    return Try(bob, "update",
               {.table = "_User", .id = bobId, .key = "rename", .row = {{"name", name}}});
  };
  // A game may resume a kept change to its record after any time away.
  const Request spend = {.table = "GameTable",
                         .id = Create(bob, "GameTable", {{"wulin", "10"}}),
                         .key = "spend",
                         .row = {{"wulin", "4"}}};
  bob.Call("update", spend);
  rename("鲍勃");
  Sql("UPDATE change_keys SET expires = expires - 8 * 86400 RETURNING expires");
  bob.Call("update", {.table = "GameTable", .id = spend.id, .row = {{"wulin", "9"}}});
  EXPECT_EQ(Try(bob, "update", spend), 0);
  EXPECT_EQ(
      bob.Call("query", {.table = "GameTable", .where = {{"username", "bob"}}}).at(0).Text("wulin"),
      "9");
  bob.Call("update", {.table = "_User", .id = bobId, .key = "again", .row = {{"name", "老鲍"}}});
  EXPECT_EQ(Try(bob, "delete", buy), 0);
  EXPECT_EQ(rename("鲍勃"), 0);
  EXPECT_EQ(bob.Call("query", {.table = "_User", .where = {{"name", "鲍勃"}}}).size(), 1)
      << "the forgotten key's update is carried out again";
}

TEST_F(ServerTradesTest, ARefusedChangeLeavesItsKeyForTheNextTry) {
  EXPECT_EQ(Mail(bob, kMailToAnn, "pay"), 403);
  Sell(ann, bob);
  EXPECT_EQ(Mail(bob, kMailToAnn, "pay"), 0);
  const std::string mail = Inbox(ann).at(0).Text("objectId");

  const Row read = With(kMailToAnn, "isnew", "0");
  EXPECT_EQ(Try(ann, "update",
                {.table = "EmailTable",
                 .id = mail,
                 .key = "read",
                 .row = With(read, "itemnum", Texts{"99"})}),
            404);
  EXPECT_EQ(Try(ann, "update", {.table = "EmailTable", .id = mail, .key = "read", .row = read}), 0);
  EXPECT_EQ(Inbox(ann).at(0).Text("isnew"), "0");

  EXPECT_EQ(Try(ann, "delete", {.table = "EmailTable", .id = "999999", .key = "remove"}), 404);
  EXPECT_EQ(Try(ann, "delete", {.table = "EmailTable", .id = mail, .key = "remove"}), 0);
  EXPECT_THAT(Inbox(ann), IsEmpty());
}

TEST_F(ServerTradesTest, AMailIsOnlyThePayOfOnesOwnPurchaseOnce) {
  Sell(ann, bob, With(kListing, "num", " 30"));  // the game sends the price trimmed
  const std::pair<HttpLine*, Row> refused[] = {
      {&bob, With(kMailToAnn, "account", "cat")},  // bob bought nothing of cat's
      {&bob, With(kMailToAnn, "itemnum", Texts{"31"})},
      {&bob, With(kMailToAnn, "itemname", Texts{"寻宝券"})},
      {&bob,
       With(With(kMailToAnn, "itemname", Texts{"武林币", "武林币"}), "itemnum", Texts{"15", "15"})},
      {&ann, With(kMailToAnn, "account", "bob")},  // from the seller to the buyer
      {&cat, With(kMailToAnn, "itemnum", Texts{"999"})},
  };
  for (const auto& [line, mail] : refused)
    EXPECT_EQ(Mail(*line, mail), 403) << wire::Write(wire::Rows{mail});
  EXPECT_THAT(Inbox(ann), SizeIs(1));  // the purchase's own

  EXPECT_EQ(Mail(bob, With(kMailToAnn, "itemnum", Texts{"030"})), 0);
  EXPECT_EQ(Mail(bob, kMailToAnn), 403);
  EXPECT_EQ(Mail(bob, kMailToAnn, "again"), 403);
  EXPECT_THAT(Inbox(ann), SizeIs(1));
  EXPECT_THAT(Inbox(bob), IsEmpty());

  // Two sales of the same price are two pays; a seller who buys their own is paid as anyone.
  Sell(ann, bob);
  Sell(cat, cat);
  EXPECT_EQ(Mail(bob, kMailToAnn), 0);
  EXPECT_EQ(Mail(cat, With(kMailToAnn, "account", "cat")), 0);
  EXPECT_THAT(Inbox(ann), SizeIs(2));
  EXPECT_THAT(Inbox(cat), SizeIs(1));
}

TEST_F(ServerTradesTest, APurchasePaysItsSellerWhateverTheBuyerDoesAfter) {
  const std::string unpaid = Sell(ann, bob);  // bob never sends the pay
  Sell(ann, cat);
  ASSERT_TRUE(server.Operate({"ban", "cat"}));
  const wire::Rows inbox = Inbox(ann);
  ASSERT_THAT(inbox, SizeIs(2));
  for (const auto& [mail, buyer] : {std::pair(inbox[0], "cat"), std::pair(inbox[1], "bob")}) {
    EXPECT_EQ(mail.Text("isnew"), "1");
    EXPECT_EQ(mail.Text("title"), "<color=white>装备拍卖所得</color>");
    EXPECT_EQ(mail.Text("content"),
              fmt::format("尊敬的玩家，您的装备被玩家{}购买，您获得30武林币", buyer));
    EXPECT_EQ(mail.Get<Texts>("itemname"), Texts{"武林币"});
    EXPECT_EQ(mail.Get<Texts>("itemnum"), Texts{"30"});
    EXPECT_TRUE(ParseDateTime(mail.Text("time"))) << mail.Text("time");
  }
  EXPECT_EQ(Mail(cat, kMailToAnn, "sale"), 403);  // banned

  // The buyer's pay, however late, is answered with the purchase's mail and adds none.
  const Request pay = {.table = "EmailTable", .key = "sale " + unpaid, .row = kMailToAnn};
  const Row paid = bob.Call("create", pay).at(0);
  EXPECT_EQ(paid.Text("objectId"), inbox[1].Text("objectId"));
  EXPECT_EQ(paid.Text("createdAt"), inbox[1].Text("createdAt"));
  EXPECT_EQ(bob.Call("create", pay).at(0), paid);
  EXPECT_EQ(Mail(bob, kMailToAnn), 403);
  ASSERT_TRUE(server.Operate({"pardon", "cat"}));
  EXPECT_EQ(Mail(cat, kMailToAnn, "sale"), 0);
  EXPECT_THAT(Inbox(ann), SizeIs(2));
}

// A game whose answer was lost asks again under the same key, and a ban since must not read to it
// as a refusal of what was done; what it asks anew is refused.
TEST_F(ServerTradesTest, ABannedAccountIsAnsweredWhatItDidBeforeTheBanAndNothingMore) {
  const Request list = {.table = "TradeTable", .key = "list", .row = kListing};
  const std::string listed = bob.Call("create", list).at(0).Text("objectId");
  const std::string other = Create(ann, "TradeTable", kListing);
  const Request buy = {.table = "TradeTable", .id = other, .key = "buy"};
  bob.Call("delete", buy);
  ASSERT_TRUE(server.Operate({"ban", "bob"}));

  EXPECT_EQ(bob.Call("create", list).at(0).Text("objectId"), listed);
  EXPECT_EQ(Try(bob, "delete", buy), 0);
  EXPECT_EQ(Try(bob, "create", {.table = "TradeTable", .key = "again", .row = kListing}), 403);
  EXPECT_EQ(Try(bob, "delete", {.table = "TradeTable", .id = listed, .key = "mine"}), 403);
  EXPECT_EQ(Try(bob, "create",
                {.table = "TradeTable", .key = "list", .row = With(kListing, "num", "31")}),
            422);
  EXPECT_EQ(Count("listings"), 1);
  EXPECT_THAT(Inbox(ann), SizeIs(1));
}

TEST_F(ServerTradesTest, APurchaseStoredBeforePurchasesPaidIsPaidByTheBuyersMail) {
  Sql(
      fmt::format("INSERT INTO purchases (listing, buyer, seller, price, paid) "
                  "VALUES (999999, {}, 'ann', 30, 0) RETURNING listing",
                  bobId));
  Sell(ann, bob);
  ASSERT_THAT(Inbox(ann), SizeIs(1));
  EXPECT_EQ(Mail(bob, kMailToAnn), 0);  // pays the older purchase first
  EXPECT_THAT(Inbox(ann), SizeIs(2));
  EXPECT_EQ(Mail(bob, kMailToAnn), 0);  // answered with the newer one's mail
  EXPECT_EQ(Mail(bob, kMailToAnn), 403);
  EXPECT_THAT(Inbox(ann), SizeIs(2));
}

TEST_F(ServerTradesTest, AKeyNamesOneRequest) {
  const std::string bought = Create(ann, "TradeTable", kListing);
  const std::string other = Create(ann, "TradeTable", kListing);
  bob.Call("delete", {.table = "TradeTable", .id = bought, .key = "buy"});
  const std::string mail = Inbox(ann).at(0).Text("objectId");
  const Row read = With(kMailToAnn, "isnew", "0");
  ann.Call("update", {.table = "EmailTable", .id = mail, .key = "read", .row = read});
  const Request list = {.table = "TradeTable", .key = "list", .row = kListing};
  const std::string listed = ann.Call("create", list).at(0).Text("objectId");

  const std::tuple<HttpLine*, const char*, Request> reused[] = {
      {&bob, "delete", {.table = "TradeTable", .id = other, .key = "buy"}},  // another listing
      {&ann, "delete", {.table = "EmailTable", .id = mail, .key = "read"}},
      {&ann,
       "update",
       {.table = "EmailTable", .id = mail, .key = "read", .row = With(read, "title", "?")}},
      {&ann, "create", {.table = "TradeTable", .key = "list", .row = With(kListing, "num", "31")}},
  };
  for (const auto& [line, operation, request] : reused)
    EXPECT_EQ(Try(*line, operation, request), 422) << operation << wire::Write(request);
  EXPECT_THAT(Inbox(ann), SizeIs(1));
  EXPECT_EQ(Count("listings"), 2);

  // The same requests again are repeats, as are those of keys kept from before keys were tied.
  EXPECT_EQ(Try(bob, "delete", {.table = "TradeTable", .id = bought, .key = "buy"}), 0);
  EXPECT_EQ(ann.Call("create", list).at(0).Text("objectId"), listed);
  Sql("UPDATE change_keys SET request = NULL RETURNING account");
  EXPECT_EQ(Try(bob, "delete", {.table = "TradeTable", .id = other, .key = "buy"}), 0);
  EXPECT_EQ(Count("listings"), 2);
}

TEST_F(ServerTradesTest, NoSellerBuriesTheMarket) {
  Create(ann, "TradeTable", kListing);
  const std::string flood = Create(bob, "TradeTable", kListing);
  Copy(flood, 600);
  Create(cat, "TradeTable", kListing);
  Create(cat, "TradeTable", kListing);

  const auto sellers = [&](int limit) {
    std::map<std::string, int> counts;
    std::map<std::string, long> previous;
    for (const Row& row : ann.Call("query", {.table = "TradeTable", .limit = limit})) {
      const std::string seller = row.Text("account");
      ++counts[seller];
      const long id = std::stol(row.Text("objectId"));
      if (previous.contains(seller)) {
        EXPECT_LT(id, previous[seller]) << "each one's newest first";
      }
      previous[seller] = id;
    }
    return counts;
  };
  EXPECT_THAT(sellers(500), ElementsAre(Pair("ann", 1), Pair("bob", 497), Pair("cat", 2)));
  EXPECT_THAT(sellers(3), ElementsAre(Pair("ann", 1), Pair("bob", 1), Pair("cat", 1)));
  EXPECT_THAT(sellers(2), ElementsAre(Pair(_, 1), Pair(_, 1)));
}

// A stranger's many accounts, from a few addresses of one network, list after every honest seller
// has: by the newest, or by each seller's newest, they would fill the market.
TEST_F(ServerTradesTest, EverySellerFromANetworkOfTheirOwnIsShown) {
  std::deque<HttpLine> honest =
      Crowd("honest", 50, [](int i) { return fmt::format("127.0.{}.1", i + 3); });
  std::deque<HttpLine> stranger =
      Crowd("stranger", 540, [](int i) { return fmt::format("127.0.2.{}", i % 9 + 1); });
  const std::string list = wire::Write(Request{.table = "TradeTable", .row = kListing});
  for (std::deque<HttpLine>* crowd : {&honest, &stranger}) {
    for (HttpLine& line : *crowd) line.Send("/api/create", list);
    for (HttpLine& line : *crowd) ASSERT_TRUE(line.Receive().IsGood());
  }
  // The stranger lists again from every account as fast as the server answers.
  for (int round = 0; round < 3; ++round) {
    for (HttpLine& line : stranger) line.Send("/api/create", list);
    for (HttpLine& line : stranger) ASSERT_TRUE(line.Receive().IsGood());
  }

  std::map<std::string, int> shown;
  const wire::Rows market = ann.Call("query", {.table = "TradeTable", .limit = 500});
  for (const Row& row : market) ++shown[row.Text("account").substr(0, 6)];
  EXPECT_THAT(market, SizeIs(500));
  EXPECT_EQ(shown["honest"], 50);
  EXPECT_EQ(shown["strang"], 450);
  std::set<std::string> sellers;
  for (const Row& row : market) sellers.insert(row.Text("account"));
  EXPECT_THAT(sellers, SizeIs(500)) << "the stranger's share goes round the accounts";
  shown.clear();
  for (const Row& row : ann.Call("query", {.table = "TradeTable", .limit = 59}))
    ++shown[row.Text("account").substr(0, 6)];
  EXPECT_THAT(shown, ElementsAre(Pair("honest", 50), Pair("strang", 9))) << "one an address";
}

// The market keeps each seller's count and newest listing as listings come and go.
TEST_F(ServerTradesTest, ASaleLeavesTheSellersOtherListingsInTheMarket) {
  const std::string older = Create(ann, "TradeTable", kListing);
  const std::string newer = Create(ann, "TradeTable", kListing);
  const std::string bobs = Create(bob, "TradeTable", kListing);
  const auto shown = [&](int limit) {
    std::vector<std::string> ids;
    for (const Row& row : cat.Call("query", {.table = "TradeTable", .limit = limit}))
      ids.push_back(row.Text("objectId"));
    return ids;
  };
  // Each seller's newest takes the first round, in an order drawn anew; ann's second, the next.
  const auto firsts = AnyOf(Eq(bobs), Eq(newer));
  EXPECT_THAT(shown(500), AllOf(ElementsAre(firsts, firsts, older), Contains(bobs)));
  EXPECT_THAT(shown(1), ElementsAre(firsts));
  cat.Call("delete", {.table = "TradeTable", .id = bobs});
  cat.Call("delete", {.table = "TradeTable", .id = newer});
  EXPECT_THAT(shown(1), ElementsAre(older));
  EXPECT_THAT(shown(500), ElementsAre(older));
  cat.Call("delete", {.table = "TradeTable", .id = older});
  EXPECT_THAT(shown(500), IsEmpty());
  const std::string again = Create(ann, "TradeTable", kListing);
  EXPECT_THAT(shown(1), ElementsAre(again));
  EXPECT_THAT(shown(500), ElementsAre(again));
  EXPECT_EQ(Sql("SELECT count(*) FROM market_sellers"), "1");
}

// One account may not pile up listings without end; a sale makes room again.
TEST_F(ServerTradesTest, AnAccountHoldsAsManyListingsAsTheMarketShows) {
  const std::string bought = Create(ann, "TradeTable", kListing);
  Copy(bought, 498);
  const Request list = {.table = "TradeTable", .row = kListing};
  EXPECT_EQ(Try(ann, "create", list), 0);
  EXPECT_EQ(Try(ann, "create", list), 403);
  EXPECT_EQ(Try(bob, "create", list), 0);
  bob.Call("delete", {.table = "TradeTable", .id = bought});
  EXPECT_EQ(Try(ann, "create", list), 0);
  EXPECT_EQ(Count("listings"), 501);
}

TEST_F(ServerTradesTest, OfPaysSentAtOnceEachPaysAPurchaseOfItsOwn) {
  for (int i = 0; i < 8; ++i) Sell(ann, bob);
  EXPECT_THAT(Race(12, "create", {.table = "EmailTable", .row = kMailToAnn}),
              ElementsAre(Pair(200, 8), Pair(403, 4)));
  EXPECT_THAT(Inbox(ann), SizeIs(8));
}

TEST_F(ServerTradesTest, APurchaseAndItsKeyOutliveTheServer) {
  const Request buy = {
      .table = "TradeTable", .id = Create(ann, "TradeTable", kListing), .key = "buy"};
  bob.Call("delete", buy);
  server.Kill();
  server.Start();
  HttpLine again(server.Address());
  again.token = bob.token;
  EXPECT_EQ(Try(again, "delete", buy), 0);
  EXPECT_EQ(Mail(again, kMailToAnn, "pay"), 0);
  EXPECT_EQ(Mail(again, kMailToAnn, "pay"), 0);
  EXPECT_EQ(Mail(again, kMailToAnn), 403);
  again.token = ann.token;
  EXPECT_THAT(Inbox(again), SizeIs(1));
}

TEST_F(ServerTradesTest, AChatLineSpeaksOnlyForItsSender) {
  struct Case {
    const char* name;     // bob's on the leaderboard; none, when null
    const char* account;  // of the line; left out, when null
    int code;
  };
  const Case cases[] = {
      {nullptr, "ann", 403},  {nullptr, "江湖中人1", 403},
      {nullptr, "无名氏", 0}, {nullptr, nullptr, 0},
      {"", "无名氏", 0},      {"乙", "无名氏", 403},
      {"乙", "ann", 403},     {"乙", "乙", 0},
      {"乙", nullptr, 0},
  };
  for (const auto& [name, account, code] : cases) {
    if (name) bob.Call("update", {.table = "_User", .id = bobId, .row = {{"name", name}}});
    const Row line = account ? With(kChatLine, "Account", account) : kChatLine;
    EXPECT_EQ(Try(bob, "create", {.table = "MyGameTable", .row = line}), code)
        << (name ? name : "(none)") << " as " << (account ? account : "(left out)");
  }
  std::string speakers;
  for (const Row& line : ann.Call("query", {.table = "MyGameTable"}))
    speakers += line.Text("Account") + line.Text("ZhangHao") + " ";
  EXPECT_EQ(speakers, "无名氏bob 无名氏bob 无名氏bob 乙bob 乙bob ");

  // A line sent again after the name changed is still the line that was stored.
  const Request hello = {.table = "MyGameTable", .key = "hello", .row = kChatLine};
  const wire::Rows first = bob.Call("create", hello);
  bob.Call("update", {.table = "_User", .id = bobId, .row = {{"name", "丙"}}});
  EXPECT_EQ(bob.Call("create", hello), first);
}

}  // namespace
}  // namespace vantrell
