#include "server/workers.h"

#include <algorithm>

#include "platform/log.h"

namespace vantrell::server {

Workers::Workers(std::string database, Shares shares)
    : database(std::move(database)), shares(shares) {
  for (int i = 0; i < shares.threads; ++i) threads.emplace_back([this] { Work(); });
}

Workers::Taken Workers::Add(Job job) {
  {
    const std::lock_guard lock(mutex);
    if (finishing || waiting >= shares.mostWaiting) return Taken::kFull;
    for (const std::string& caller : job.callers) {
      const auto found = held.find(caller);
      if (found != held.end() && found->second.waiting >= shares.mostWaitingEach)
        return Taken::kOverShare;
    }
    Count(job, 1, 0);
    std::deque<Job>& queue = queues[job.callers.at(0)];
    if (queue.empty()) turns.push_back(job.callers[0]);
    queue.push_back(std::move(job));
  }
  changed.notify_one();
  return Taken::kYes;
}

void Workers::Finish() {
  {
    const std::lock_guard lock(mutex);
    finishing = true;
  }
  changed.notify_all();
  threads.clear();
}

bool Workers::MayStart(const Job& job) const {
  return std::ranges::all_of(job.callers, [&](const std::string& caller) {
    const auto found = held.find(caller);
    return found == held.end() || found->second.running < shares.mostRunningEach;
  });
}

/// Adds to what each of the job's callers holds, and forgets a caller that holds nothing.
void Workers::Count(const Job& job, int waitingChange, int runningChange) {
  waiting += waitingChange;
  for (const std::string& caller : job.callers) {
    Held& own = held[caller];
    own.waiting += waitingChange;
    own.running += runningChange;
    if (own.waiting == 0 && own.running == 0) held.erase(caller);
  }
}

/// The first job in turn that may start. Its caller's turn then goes to the back.
std::optional<Workers::Job> Workers::Next() {
  std::unique_lock lock(mutex);
  std::optional<Job> job;
  changed.wait(lock, [&] {
    const auto ready = std::ranges::find_if(
        turns, [&](const std::string& caller) { return MayStart(queues.at(caller).front()); });
    if (ready != turns.end()) {
      const std::string caller = *ready;
      turns.erase(ready);
      std::deque<Job>& queue = queues.at(caller);
      job = std::move(queue.front());
      queue.pop_front();
      if (queue.empty()) {
        queues.erase(caller);
      } else {
        turns.push_back(caller);
      }
      Count(*job, -1, 1);
      return true;
    }
    return finishing && turns.empty();
  });
  return job;
}

void Workers::Work() {
  // Opened when first needed, and again after a fault: the database may have been restarted.
  std::optional<Database> connection;
  while (const std::optional<Job> job = Next()) {
    if (!TryWork(*job, connection, false)) TryWork(*job, connection, true);
    {
      const std::lock_guard lock(mutex);
      Count(*job, 0, -1);
    }
    // A job of the same callers may have been waiting for this one's thread.
    changed.notify_all();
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
