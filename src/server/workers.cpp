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
    ++waiting;
    for (const std::string& caller : job.callers) Count(caller, 1, 0);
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

bool Workers::MayJoin(const Job& job, const Group& group) const {
  return std::ranges::all_of(job.callers, [&](const std::string& caller) {
    const auto found = held.find(caller);
    return group.callers.contains(caller) || found == held.end() ||
           found->second.running < shares.mostRunningEach;
  });
}

void Workers::Count(const std::string& caller, int waitingChange, int runningChange) {
  Held& own = held[caller];
  own.waiting += waitingChange;
  own.running += runningChange;
  if (own.waiting == 0 && own.running == 0) held.erase(caller);
}

/// The jobs in turn that may start, up to `together` of them; none once the pool is finished.
/// Each caller whose job is taken goes to the back of the turns. A group takes one thread, so its
/// callers count as running once, however many of its jobs are theirs.
Workers::Group Workers::Next() {
  std::unique_lock lock(mutex);
  Group group;
  changed.wait(lock, [&] {
    while (group.jobs.size() < shares.together) {
      const auto ready = std::ranges::find_if(turns, [&](const std::string& caller) {
        return MayJoin(queues.at(caller).front(), group);
      });
      if (ready == turns.end()) break;
      const std::string caller = *ready;
      turns.erase(ready);
      std::deque<Job>& queue = queues.at(caller);
      Job& job = group.jobs.emplace_back(std::move(queue.front()));
      queue.pop_front();
      if (queue.empty()) {
        queues.erase(caller);
      } else {
        turns.push_back(caller);
      }
      --waiting;
      for (const std::string& each : job.callers) {
        Count(each, -1, group.callers.insert(each).second ? 1 : 0);
      }
    }
    return !group.jobs.empty() || (finishing && turns.empty());
  });
  return group;
}

void Workers::Work() {
  // Opened when first needed, and again after a fault: the database may have been restarted.
  std::optional<Database> connection;
  // Each group ends before the next is waited for: what its jobs hold is let go of at once.
  while (true) {
    const Group group = Next();
    if (group.jobs.empty()) return;
    if (!TryWork(group.jobs, connection, false)) TryWork(group.jobs, connection, true);
    {
      const std::lock_guard lock(mutex);
      for (const std::string& caller : group.callers) Count(caller, 0, -1);
    }
    // A job of the same callers may have been waiting for this one's thread.
    changed.notify_all();
  }
}

/// False when the jobs met a connection that the database had dropped before they committed
/// anything, and may be tried once more on a new one: a restart of the database is no fault of
/// the callers', and telling them so would leave them unsure whether their change was made. None
/// of them has answered then, as answers wait for the commit.
bool Workers::TryWork(std::span<const Job> jobs, std::optional<Database>& connection, bool last,
                      bool again) {
  std::uint64_t commits = 0;
  std::vector<const Job*> failed;
  std::vector<Job> lost;  // to another's transaction, and done again once
  try {
    if (!connection) connection.emplace(database);
    commits = connection->Commits();
    if (shares.together == 1) {
      jobs[0].work(*connection);
    } else {
      connection->Transaction([&] {
        for (const Job& job : jobs) {
          try {
            connection->Transaction([&] { job.work(*connection); });
          } catch (const std::exception& error) {
            if (connection->IsBroken()) throw;  // and the others with it
            if (const auto* fault = dynamic_cast<const DatabaseError*>(&error);
                fault && fault->lostToAnother && !again) {
              lost.push_back(job);
              continue;
            }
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
  if (!lost.empty() && !TryWork(lost, connection, false, true))
    TryWork(lost, connection, true, true);
  return true;
}

}  // namespace vantrell::server
