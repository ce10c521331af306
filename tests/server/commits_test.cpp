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
  std::promise<void> queued;
  {
    server::Workers workers(
        server.database, {.threads = 1, .mostWaiting = 64, .mostWaitingEach = 64, .together = 64});
    // Holds the one thread until the changes wait together.
    workers.Add(
        {{"ann"}, [wait = queued.get_future().share()](server::Database&) { wait.wait(); }});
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

}  // namespace
}  // namespace vantrell
