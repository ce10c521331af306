/*
 * Checks that the server keeps its word when it is killed, stopped, cut off from its database or
 * operated from the command line. The tests compare what clients were told with what the database
 * holds: requests go through HttpLine, while the counts are read straight from the database and so
 * need no running server. The database outlives the server's process within a test, which lets a
 * test end the server and then count.
 */
#include <atomic>
#include <thread>

#include "server_test.h"

namespace vantrell {
namespace {

using ::testing::Pair;

class ServerRunningTest : public ServerTest {
 protected:
  /// Ends the server while four lines write to it; gives how many writes it acknowledged.
  int WriteUntil(const std::function<void()>& end) {
    std::atomic<int> acknowledged = 0;
    std::atomic<int> broken = 0;
    std::vector<std::jthread> writers;
    for (int i = 0; i < 4; ++i) {
      // The address is taken here, before the thread starts, so no writer touches `server` while
      // `end` is changing it.
      writers.emplace_back([&, address = server.Address()] {
        try {
          HttpLine line(address);
          line.token = ann.token;
          while (Try(line, "create", {.table = "MyGameTable", .row = kChatLine}) == 0)
            ++acknowledged;
        } catch (const FileError&) {
          // The end has come.
        }
        // Reached by a refusal, which ends the loop with a code other than 0, as well as by a lost
        // connection.
        ++broken;
      });
    }
    // Watching `broken` too keeps this from waiting forever if a writer gives up early; the check
    // for 100 below then fails.
    while (acknowledged < 100 && broken == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    end();
    // Destroying the jthreads joins them, so the count is final when it is read.
    writers.clear();
    EXPECT_GE(acknowledged, 100);
    return acknowledged;
  }

  int Stored() { return std::stoi(*Sql("SELECT count(*) FROM chat_lines")); }
};

TEST_F(ServerRunningTest, EveryAcknowledgedWriteSurvivesAKill) {
  const int acknowledged = WriteUntil([&] { server.Kill(); });
  server.Start();
  // Not equality: a kill can fall between storing a line and answering for it, leaving, say, 103
  // stored for 101 acknowledged.
  EXPECT_GE(Stored(), acknowledged);
  HttpLine again(server.Address());
  again.token = ann.token;
  EXPECT_EQ(Try(again, "create", {.table = "MyGameTable", .row = kChatLine}), 0);
}

TEST_F(ServerRunningTest, AskedToStopItAcknowledgesAllThatItStored) {
  const int acknowledged = WriteUntil([&] { server.Stop(); });
  EXPECT_EQ(Stored(), acknowledged);
}

TEST_F(ServerRunningTest, AFaultOfTheDatabaseIsAnsweredAndOutlived) {
  const Request post = {.table = "MyGameTable", .key = "once", .row = kChatLine};
  server::Database database(server.database);
  database.Run("ALTER TABLE chat_lines RENAME TO gone");
  // The failed try must not use up the key "once", or the second try would store nothing.
  EXPECT_EQ(Try(ann, "create", post), 500);
  database.Run("ALTER TABLE gone RENAME TO chat_lines");
  EXPECT_EQ(Try(ann, "create", post), 0);
  EXPECT_EQ(Stored(), 1);
}

// A restart ends every connection that the instances hold, and each finds out at its next request.
TEST_F(ServerRunningTest, PostgresRestartedUnderItIsOutlived) {
  const char* version = std::getenv("PGVERSION");
  if (!server::Database(server.database).IsPostgres() || !version)
    GTEST_SKIP() << "needs a PostgreSQL cluster of pg_virtualenv's";
  const auto cluster = [&](const char* action) {
    return ChildProcess({"pg_ctlcluster", version, "regress", action}).Finish();
  };
  const Request line = {.table = "MyGameTable", .row = kChatLine};
  // Every thread of both instances opens its connection.
  const auto everyKind = [&] {
    // A single pair means that no other status occurred among the twelve.
    EXPECT_THAT(Race(12, "query", {.table = "_User"}), ElementsAre(Pair(200, 12)));
    EXPECT_THAT(Race(6, "create", line), ElementsAre(Pair(200, 6)));
    EXPECT_THAT(Race(6, "login", Credentials("bob", HttpLine::kPassword)),
                ElementsAre(Pair(200, 6)));
  };
  everyKind();
  // On a busy machine the cluster's own restart now and then gives up waiting for the stop; the
  // database is then brought down and up again in two steps, which the server outlives alike.
  if (!cluster("restart")) {
    // The result is ignored, since the cluster may already be down; only the start has to succeed.
    cluster("stop");
    ASSERT_TRUE(cluster("start"));
  }
  everyKind();
  // Each everyKind() stores 6 lines, so two make 12; the create refused while the database is down
  // adds none, and the third makes 18.
  EXPECT_EQ(Stored(), 12);

  // Down is down.
  ASSERT_TRUE(cluster("stop"));
  EXPECT_EQ(Try(ann, "create", line), 500);
  ASSERT_TRUE(cluster("start"));
  everyKind();
  EXPECT_EQ(Stored(), 18);
}

TEST_F(ServerRunningTest, ADatabaseOfALaterVersionIsLeftAlone) {
  Sql("INSERT INTO versions VALUES (1000) RETURNING version");
  EXPECT_FALSE(server.Operate({"ban", "ann"}));
  EXPECT_EQ(Try(ann, "query", {.table = "_User"}), 0);
}

TEST_F(ServerRunningTest, TheOperatorSetsWhatTheGameReads) {
  const auto read = [&](const Request& query) {
    std::string texts;
    for (const Row& row : bob.Call("query", query)) {
      texts +=
          row.Text("notice") + row.Text("baoku") + row.Text("baokuprice") + row.Text("Times") + "|";
    }
    return texts;
  };
  EXPECT_TRUE(server.Operate({"minimum-build", "102"}));
  EXPECT_TRUE(server.Operate({"notice", "今晚\n维护"}));
  EXPECT_TRUE(server.Operate({"offers", "寻宝券=5", "咖啡=7"}));
  // One bad price refuses the whole list: 筹码 is absent from what is read below.
  EXPECT_FALSE(server.Operate({"offers", "筹码=1", "咖啡=免费"}));
  EXPECT_FALSE(server.Operate({"ban", "nobody"}));
  EXPECT_EQ(read({.table = "ControllerTable"}), "今晚\n维护|102|寻宝券5|咖啡7|");

  EXPECT_TRUE(server.Operate({"incident", "phone", "--count", "3"}));
  EXPECT_TRUE(server.Operate({"incident", "phone"}));
  EXPECT_TRUE(server.Operate({"incident", "tablet"}));
  // 3 and then 1, the count when none is given; the tablet's incident is kept apart.
  EXPECT_EQ(read({.table = "LimitTable", .where = {{"Identity", "phone"}}}), "4|");
}

TEST(ServerInputTest, ItEndsWhenItsInputCloses) {
  const TempFolder data;
  // Port 0 lets the system pick a free one, so the address must be read from the server's first
  // line of output.
  ChildProcess server({InstalledProgram("vantrell-cloud"), "serve", "--end-with-input", "--listen",
                       "127.0.0.1:0", "--db",
                       "sqlite:" + (data.path / "a name with spaces.db").string()});
  EXPECT_EQ(HttpLine(server.ReadLine()).Ask("/cgi-bin/gts/time5a.pr?a=1").status, 200);
  EXPECT_TRUE(server.Finish());
  EXPECT_TRUE(exists(data.path / "a name with spaces.db"));
}

}  // namespace
}  // namespace vantrell
