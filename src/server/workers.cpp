#include "server/workers.h"

#include "platform/log.h"

namespace vantrell::server {

Workers::Workers(std::string database, int count, std::size_t mostWaiting)
    : database(std::move(database)), mostWaiting(mostWaiting) {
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

std::optional<Workers::Job> Workers::Next() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return finishing || !waiting.empty(); });
  if (waiting.empty()) return std::nullopt;
  Job job = std::move(waiting.front());
  waiting.pop_front();
  return job;
}

void Workers::Work() {
  // Opened when first needed, and again after a fault: the database may have been restarted.
  std::optional<Database> connection;
  while (const std::optional<Job> job = Next()) {
    if (!TryWork(*job, connection, false)) TryWork(*job, connection, true);
  }
}

/// False when the job met a connection that the database had dropped before it committed
/// anything, and may be tried once more on a new one: a restart of the database is no fault of
/// the caller's, and telling them so would leave them unsure whether their change was made.
bool Workers::TryWork(const Job& job, std::optional<Database>& connection, bool last) {
  std::uint64_t commits = 0;
  try {
    if (!connection) connection.emplace(database);
    commits = connection->Commits();
    job.work(*connection);
  } catch (const std::exception& error) {
    const bool dropped = connection && connection->IsBroken() && connection->Commits() == commits;
    connection.reset();
    if (dropped && !last) {
      LogInfo("the database dropped a connection ({}); trying again on a new one", error.what());
      return false;
    }
    LogError("{}", error.what());
    job.failed();
  }
  return true;
}

}  // namespace vantrell::server
