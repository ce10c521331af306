#include "server/workers.h"

#include "platform/log.h"

namespace vantrell::server {

Workers::Workers(std::string database, int count, std::size_t mostWaiting, std::size_t together)
    : database(std::move(database)), mostWaiting(mostWaiting), together(together) {
  for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
}

bool Workers::Add(Job job) {
  {
    const std::lock_guard lock(mutex);
    if (finishing || waiting.size() >= mostWaiting) return false;
    waiting.push_back(std::move(job));
  }
  changed.notify_one();
  return true;
}

void Workers::Finish() {
  {
    const std::lock_guard lock(mutex);
    finishing = true;
  }
  changed.notify_all();
  threads.clear();
}

std::vector<Workers::Job> Workers::Next() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return finishing || !waiting.empty(); });
  const auto taken = waiting.begin() + std::min(waiting.size(), together);
  std::vector<Job> jobs(std::make_move_iterator(waiting.begin()), std::make_move_iterator(taken));
  waiting.erase(waiting.begin(), taken);
  return jobs;
}

void Workers::Work() {
  // Opened when first needed, and again after a fault: the database may have been restarted.
  std::optional<Database> connection;
  for (std::vector<Job> jobs = Next(); !jobs.empty(); jobs = Next()) {
    if (!TryWork(jobs, connection, false)) TryWork(jobs, connection, true);
  }
}

/// False when the jobs met a connection that the database had dropped before they committed
/// anything, and may be tried once more on a new one: a restart of the database is no fault of
/// the callers', and telling them so would leave them unsure whether their change was made. None
/// of them has answered then, as answers wait for the commit.
bool Workers::TryWork(std::span<const Job> jobs, std::optional<Database>& connection, bool last) {
  std::uint64_t commits = 0;
  std::vector<const Job*> failed;
  try {
    if (!connection) connection.emplace(database);
    commits = connection->Commits();
    if (together == 1) {
      jobs[0].work(*connection);
    } else {
      connection->Transaction([&] {
        for (const Job& job : jobs) {
          try {
            connection->Transaction([&] { job.work(*connection); });
          } catch (const std::exception& error) {
            if (connection->IsBroken()) throw;  // and the others with it
            LogError("{}", error.what());
            failed.push_back(&job);
          }
        }
      });
    }
  } catch (const std::exception& error) {
    const bool dropped = connection && connection->IsBroken() && connection->Commits() == commits;
    connection.reset();
    if (dropped && !last) {
      LogInfo("the database dropped a connection ({}); trying again on a new one", error.what());
      return false;
    }
    LogError("{}", error.what());
    for (const Job& job : jobs) job.failed();
    return true;
  }
  for (const Job* job : failed) job->failed();
  return true;
}

}  // namespace vantrell::server
