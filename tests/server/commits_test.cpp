#include <future>
#include <mutex>

#include "server/workers.h"
#include "server_test.h"

namespace vantrell {
namespace {

using ::testing::Pair;

// Changes that wait at the same moment share one transaction and one sync. One that fails there
// is undone alone: the others are stored, and answered once they are on the disk.
TEST(ServerCommitTest, AFailingChangeLeavesTheOthersOfItsTransactionStoredAndAnswered) {
  LogCapture log;
  TestServer server;
  server::Database(server.database).Run("CREATE TABLE lines (line INTEGER PRIMARY KEY)");
  const auto stored = [&] {
    return std::stoi(*server::Database(server.database).Find("SELECT count(*) FROM lines"));
  };

  std::mutex mutex;
  std::map<int, std::string> answers;
  std::set<std::uint64_t> transactions;
  const auto answer = [&](int change, std::string outcome) {
    const std::lock_guard lock(mutex);
    answers.emplace(change, std::move(outcome));
  };
  std::promise<void> holding;
  std::promise<void> queued;
  {
    server::Workers workers(
        server.database, {.threads = 1, .mostWaiting = 64, .mostWaitingEach = 64, .together = 64});
    // Holds the one thread until the changes wait together: alone, since it has it before they
    // come.
    workers.Add({{"ann"}, [&, wait = queued.get_future().share()](server::Database&) {
                   holding.set_value();
                   wait.wait();
                 }});
    holding.get_future().wait();
    for (int change = 1; change <= 5; ++change) {
      workers.Add({{"ann"},
                   [&, change](server::Database& database) {
                     {
                       const std::lock_guard lock(mutex);
                       transactions.insert(database.Commits());
                     }
                     database.Transaction([&] {
                       database.Run("INSERT INTO lines VALUES (?)", {std::to_string(change)});
                       // The third then takes the line of the first, which the table refuses.
                       if (change == 3) database.Run("INSERT INTO lines VALUES (1)");
                     });
                     database.OnCommit([&, change] {
                       answer(change, fmt::format("stored, with {} on the disk", stored()));
                     });
                   },
                   [&, change] { answer(change, "failed"); }});
    }
    queued.set_value();
  }

  EXPECT_THAT(answers, ElementsAre(Pair(1, "stored, with 4 on the disk"),
                                   Pair(2, "stored, with 4 on the disk"), Pair(3, "failed"),
                                   Pair(4, "stored, with 4 on the disk"),
                                   Pair(5, "stored, with 4 on the disk")));
  EXPECT_THAT(transactions, SizeIs(1));
  EXPECT_EQ(stored(), 4);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

// Two groups that take the same rows in opposite orders wait for each other, and PostgreSQL
// undoes a statement of one. Its change is done again once its group is stored; each is stored
// and answered once. (SQLite has one writer at a time.)
TEST(ServerCommitTest, AChangeUndoneForAnothersTransactionIsDoneAgain) {
  LogCapture log;
  TestServer server;
  server::Database database(server.database);
  if (!database.IsPostgres()) GTEST_SKIP() << "one writer at a time";
  database.Run("CREATE TABLE counts (id INTEGER PRIMARY KEY, n INTEGER NOT NULL)");
  database.Run("INSERT INTO counts VALUES (1, 0), (2, 0)");

  std::mutex mutex;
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
