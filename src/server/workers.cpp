#include "server/workers.h"

#include <algorithm>
#include <array>
#include <iterator>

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

struct Workers::Retries {
  enum Fault { kDropped, kLostToAnother, kUndoneWhole, kFaults };
  enum class Again {
    kTheSame,    // the same jobs, as they were done
    kTogether,   // those jobs, together in a group of their own
    kEachAlone,  // each job, alone and as it stands
  };
  struct Rule {
    const char* why;
    Again again;
    int times;
  };
  /// Whatever fails otherwise is a fault of its job's, or of every job where the group's
  /// transaction fails: those are answered failed. A job done alone is never done again alone.
  static constexpr std::array<Rule, kFaults> kRules = {{
      // A restart of the database, before the jobs committed anything: no fault of the callers',
      // and telling them so would leave them unsure whether their change was made.
      {"the database dropped a connection", Again::kTheSame, 1},
      // On PostgreSQL, a job undone because its group and another waited for each other's rows:
      // done once more, after its group is stored and has let go of its rows.
      {"a change lost to another transaction", Again::kTogether, 1},
      // A job whose part could not be undone alone, as on a full disk, undid its whole group:
      // each is done again alone, so that only those that fail then are answered failed, and a
      // keyed one is made again under its key.
      {"a change undid its whole group", Again::kEachAlone, 1},
  }};
  static constexpr std::array<int, kFaults> kFirstTries = {
      kRules[kDropped].times, kRules[kLostToAnother].times, kRules[kUndoneWhole].times};

  /// The rounds in which `jobs` of `round` are done again for the fault.
  static std::vector<Round> After(const Round& round, Fault fault, std::vector<Job> jobs);
};

struct Workers::Round {
  std::vector<Job> jobs;
  std::array<int, Retries::kFaults> tries = Retries::kFirstTries;
  bool alone = false;  // then it holds one job, done as it stands, in no transaction of the group's
};

std::vector<Workers::Round> Workers::Retries::After(const Round& round, Fault fault,
                                                    std::vector<Job> jobs) {
  std::array<int, kFaults> tries = round.tries;
  --tries[fault];
  switch (kRules[fault].again) {
    case Again::kTheSame: return {{std::move(jobs), tries, round.alone}};
    case Again::kTogether: return {{std::move(jobs), tries, false}};
    case Again::kEachAlone: break;
  }
  std::vector<Round> rounds;
  for (Job& job : jobs) rounds.push_back({{std::move(job)}, tries, true});
  return rounds;
}

void Workers::Work() {
  // Opened when first needed, and again after a fault: the database may have been restarted.
  std::optional<Database> connection;
  // Each group ends before the next is waited for: what its jobs hold is let go of at once.
  while (true) {
    Group group = Next();
    if (group.jobs.empty()) return;
    std::deque<Round> rounds;
    rounds.push_back({.jobs = std::move(group.jobs), .alone = shares.together == 1});
    while (!rounds.empty()) {
      const Round round = std::move(rounds.front());
      rounds.pop_front();
      std::ranges::move(TryWork(round, connection), std::back_inserter(rounds));
    }
    {
      const std::lock_guard lock(mutex);
      for (const std::string& caller : group.callers) Count(caller, 0, -1);
    }
    // A job of the same callers may have been waiting for this one's thread.
    changed.notify_all();
  }
}

std::vector<Workers::Round> Workers::TryWork(const Round& round,
                                             std::optional<Database>& connection) {
  const std::vector<Job>& jobs = round.jobs;
  std::uint64_t commits = 0;
  std::vector<const Job*> failed;
  std::vector<Job> lost;
  try {
    if (!connection) connection.emplace(database);
    commits = connection->Commits();
    if (round.alone) {
      jobs.front().work(*connection);
    } else {
      connection->Transaction([&] {
        for (const Job& job : jobs) {
          try {
            connection->Transaction([&] { job.work(*connection); });
          } catch (const std::exception& error) {
            // The others go with it.
            if (connection->IsBroken() || connection->IsUndoneWhole()) throw;
            if (const auto* fault = dynamic_cast<const DatabaseError*>(&error);
                fault && fault->lostToAnother && round.tries[Retries::kLostToAnother] > 0) {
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
    std::optional<Retries::Fault> fault;
    if (connection && connection->IsBroken() && connection->Commits() == commits) {
      fault = Retries::kDropped;
    } else if (connection && connection->IsUndoneWhole() && !round.alone) {
      fault = Retries::kUndoneWhole;
    }
    connection.reset();
    // None of the jobs has answered then, as answers wait for the commit.
    if (fault && round.tries[*fault] > 0) {
      LogInfo("{} ({}); doing it again", Retries::kRules[*fault].why, error.what());
      return Retries::After(round, *fault, jobs);
    }
    LogError("{}", error.what());
    for (const Job& job : jobs) job.failed();
    return {};
  }
  for (const Job* job : failed) job->failed();
  if (lost.empty()) return {};
  return Retries::After(round, Retries::kLostToAnother, std::move(lost));
}

}  // namespace vantrell::server
