#include <future>
#include <mutex>

#include "server/workers.h"
#include "server_test.h"
#include "support/full_disk.h"

namespace vantrell {
namespace {

using ::testing::Pair;

/// Changes of one table's lines that wait at the same moment, done by one writing thread.
class ServerCommitTest : public ::testing::Test {
 protected:
  int Stored() {
    return std::stoi(*server::Database(server.database).Find("SELECT count(*) FROM lines"));
  }

  /// Does changes 1 to `count` together, each in a transaction of its own inside their shared one,
  /// by `change`, and gives what each was answered.
  std::map<int, std::string> Commit(int count,
                                    const std::function<void(server::Database&, int)>& change) {
    std::map<int, std::string> answers;
    const auto answer = [&](int each, std::string outcome) {
      const std::lock_guard lock(mutex);
      answers.emplace(each, std::move(outcome));
    };
    std::promise<void> holding;
    std::promise<void> queued;
    server::Workers workers(
        server.database, {.threads = 1, .mostWaiting = 64, .mostWaitingEach = 64, .together = 64});
    // Holds the one thread until the changes wait together: alone, since it has it before they
    // come.
    workers.Add({{"ann"}, [&, wait = queued.get_future().share()](server::Database&) {
                   holding.set_value();
                   wait.wait();
                 }});
    holding.get_future().wait();
    for (int each = 1; each <= count; ++each) {
      workers.Add({{"ann"},
                   [&, each](server::Database& database) {
                     {
                       const std::lock_guard lock(mutex);
                       transactions.insert(database.Commits());
                     }
                     database.Transaction([&] { change(database, each); });
                     database.OnCommit([&, each] {
                       answer(each, fmt::format("stored, with {} on the disk", Stored()));
                     });
                   },
                   [&, each] { answer(each, "failed"); }});
    }
    queued.set_value();
    workers.Finish();
    return answers;
  }

  LogCapture log;
  TestServer server;
  std::mutex mutex;
  std::set<std::uint64_t> transactions;  // that the changes were done in
};

// Changes that wait at the same moment share one transaction and one sync. One that fails there
// is undone alone: the others are stored, and answered once they are on the disk.
TEST_F(ServerCommitTest, AFailingChangeLeavesTheOthersOfItsTransactionStoredAndAnswered) {
  server::Database(server.database).Run("CREATE TABLE lines (line INTEGER PRIMARY KEY)");
  const std::map<int, std::string> answers = Commit(5, [](server::Database& database, int change) {
    database.Run("INSERT INTO lines VALUES (?)", {std::to_string(change)});
    // The third then takes the line of the first, which the table refuses.
    if (change == 3) database.Run("INSERT INTO lines VALUES (1)");
  });

  EXPECT_THAT(answers, ElementsAre(Pair(1, "stored, with 4 on the disk"),
                                   Pair(2, "stored, with 4 on the disk"), Pair(3, "failed"),
                                   Pair(4, "stored, with 4 on the disk"),
                                   Pair(5, "stored, with 4 on the disk")));
  EXPECT_THAT(transactions, SizeIs(1));
  EXPECT_EQ(Stored(), 4);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

// A full disk may undo the whole transaction in the middle of one change, where that change
// alone cannot be undone. Then the changes are each done again on their own: every one that is
// answered stored is on the disk, and every one that is not is not.
TEST_F(ServerCommitTest, AChangeThatUndoesItsWholeTransactionHasEachDoneAgainAlone) {
  if (server::Database(server.database).IsPostgres()) GTEST_SKIP() << "the disk is the server's";
  server::Database(server.database).Run("CREATE TABLE lines (line INTEGER PRIMARY KEY, data BLOB)");
  const std::map<int, std::string> answers = Commit(5, [](server::Database& database, int change) {
    database.Run("INSERT INTO lines VALUES (?, NULL)", {std::to_string(change)});
    // Larger than the pages that SQLite holds in memory, so that they go to the disk before the
    // commit.
    if (change == 3) {
      WithFullDisk(
          [&] { database.Run("UPDATE lines SET data = zeroblob(8000000) WHERE line = 3"); });
    }
  });

  EXPECT_THAT(answers, ElementsAre(Pair(1, "stored, with 1 on the disk"),
                                   Pair(2, "stored, with 2 on the disk"), Pair(3, "failed"),
                                   Pair(4, "stored, with 3 on the disk"),
                                   Pair(5, "stored, with 4 on the disk")));
  EXPECT_EQ(Stored(), 4);
}

// Two groups that take the same rows in opposite orders wait for each other, and PostgreSQL
// undoes a statement of one. Its change is done again once its group is stored; each is stored
// and answered once. (SQLite has one writer at a time.)
TEST_F(ServerCommitTest, AChangeUndoneForAnothersTransactionIsDoneAgain) {
  server::Database database(server.database);
  if (!database.IsPostgres()) GTEST_SKIP() << "one writer at a time";
  database.Run("CREATE TABLE counts (id INTEGER PRIMARY KEY, n INTEGER NOT NULL)");
  database.Run("INSERT INTO counts VALUES (1, 0), (2, 0)");

  std::map<std::string, int> answers;
  const auto answer = [&](const std::string& outcome) {
    const std::lock_guard lock(mutex);
    ++answers[outcome];
  };
  std::promise<void> heldByA;
  std::promise<void> heldByB;
  const auto job = [&](const std::string& name, int first, int second, std::promise<void>& holds,
                       std::shared_future<void> other) -> server::Workers::Job {
    auto once = std::make_shared<std::once_flag>();
    return {{name},
            [&, name, first, second, other, once](server::Database& own) {
              own.Transaction([&] {
                own.Run("UPDATE counts SET n = n + 1 WHERE id = ?", {std::to_string(first)});
                // The first time, each waits until the other holds its first row.
                std::call_once(*once, [&] {
                  holds.set_value();
                  other.wait();
                });
                own.Run("UPDATE counts SET n = n + 1 WHERE id = ?", {std::to_string(second)});
              });
              own.OnCommit([&, name] { answer(name + " stored"); });
            },
            [&, name] { answer(name + " failed"); }};
  };
  {
    server::Workers workers(server.database,
                            {.threads = 2, .mostWaiting = 8, .mostWaitingEach = 8, .together = 64});
    const std::shared_future<void> aHolds = heldByA.get_future().share();
    workers.Add(job("a", 1, 2, heldByA, heldByB.get_future().share()));
    aHolds.wait();  // so that b goes in a group of its own, on the other thread
    workers.Add(job("b", 2, 1, heldByB, aHolds));
  }
  EXPECT_THAT(answers, ElementsAre(Pair("a stored", 1), Pair("b stored", 1)));
  EXPECT_EQ(database.Find("SELECT sum(n) FROM counts WHERE n = 2"), "4");
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace vantrell
