#include "server/workers.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/log.h"

namespace vantrell::server {
namespace {

// A caller's asks of the last minute or so decide between callers with as many waiting.
constexpr std::chrono::seconds kHalfLife(10);
constexpr std::size_t kForgetEvery = 4096;
constexpr std::size_t kMostRemembered = 1 << 16;

}  // namespace

std::uint64_t Workers::Decayed(const Asked& asked, std::chrono::steady_clock::time_point now) {
  const auto halvings = (now - asked.since) / kHalfLife;
  return halvings >= 64 ? 0 : asked.count >> halvings;
}

Workers::Workers(std::string database, Shares shares)
    : database(std::move(database)), shares(shares) {
  for (int i = 0; i < shares.threads; ++i) threads.emplace_back([this] { Work(); });
}

Workers::Taken Workers::Add(Job job) {
  std::optional<Job> out;
  Taken why = Taken::kFull;
  {
    const std::lock_guard lock(mutex);
    if (finishing) return Taken::kFull;
    Remember(job);
    // The narrowest flow on the job's way that holds as many as it may: the pool's, or a
    // caller's. A job given way to there is within every wider one.
    std::optional<std::vector<std::string>> full;
    if (waiting >= shares.mostWaiting) full.emplace();
    const std::vector<Flow*> path = PathOf(job);
    for (std::size_t place = 0; place < job.callers.size(); ++place) {
      const auto found = held.find(job.callers[place]);
      if (found == held.end() || found->second.waiting < shares.mostWaitingEach[place]) continue;
      // An account may have jobs waiting at other addresses too: then the job gives way.
      if (place >= path.size() || path[place]->waiting != found->second.waiting)
        return Taken::kOverShare;
      full.emplace(job.callers.begin(), job.callers.begin() + static_cast<long>(place) + 1);
      why = Taken::kOverShare;
    }
    if (full) {
      const auto fattest = Fattest(*full, job);
      if (!fattest) return why;
      out.emplace(Remove(*fattest));
    }
    Put(std::move(job));
  }
  if (out) out->pushedOut(why);
  changed.notify_one();
  return Taken::kYes;
}

std::vector<Workers::Flow*> Workers::PathOf(const Job& job) {
  std::vector<Flow*> path;
  Flow* flow = &all;
  for (const std::string& caller : job.callers) {
    const auto inner = flow->within.find(caller);
    if (inner == flow->within.end()) break;
    path.push_back(flow = &inner->second);
  }
  return path;
}

std::optional<std::vector<std::string>> Workers::Fattest(std::vector<std::string> keys,
                                                         const Job& job) {
  const auto now = std::chrono::steady_clock::now();
  const Flow* flow = &all;
  for (const std::string& key : keys) flow = &flow->within.at(key);
  if (flow->waiting == 0) return std::nullopt;
  bool onItsWay = true;  // the flow is where `job` would wait, or on its way there
  while (true) {
    // Of its own jobs and the callers within it, the one with the most waiting; of as many, the
    // one on the job's way, so that asking again wins nothing; else the one that asked the most.
    const bool endsHere = onItsWay && job.callers.size() == keys.size();
    const std::string* wayOn = onItsWay && !endsHere ? &job.callers[keys.size()] : nullptr;
    const std::string* chosen = nullptr;  // its own jobs
    std::size_t most = flow->jobs.size();
    std::uint64_t mostAsked = endsHere ? UINT64_MAX : 0;
    for (const auto& [key, inner] : flow->within) {
      const std::uint64_t askedOfIt = wayOn && key == *wayOn ? UINT64_MAX : AskedOf(key, now);
      if (inner.waiting > most || (inner.waiting == most && askedOfIt > mostAsked)) {
        chosen = &key;
        most = inner.waiting;
        mostAsked = askedOfIt;
      }
    }
    if (!chosen) {
      if (endsHere) return std::nullopt;  // its newest would be the job
      return keys;
    }
    onItsWay = wayOn && *chosen == *wayOn;
    keys.push_back(*chosen);
    flow = &flow->within.at(*chosen);
  }
}

void Workers::Put(Job job) {
  ++waiting;
  for (const std::string& caller : job.callers) Count(caller, 1, 0);
  Flow* flow = &all;
  for (const std::string& caller : job.callers) {
    ++flow->waiting;
    const auto [inner, added] = flow->within.try_emplace(caller);
    if (added) flow->turns.push_back(caller);
    flow = &inner->second;
  }
  ++flow->waiting;
  if (flow->jobs.empty()) flow->turns.emplace_back();
  flow->jobs.push_back(std::move(job));
}

Workers::Job Workers::Remove(const std::vector<std::string>& keys) {
  std::vector<Flow*> flows = {&all};
  for (const std::string& key : keys) flows.push_back(&flows.back()->within.at(key));
  Flow& last = *flows.back();
  Job job = std::move(last.jobs.back());
  last.jobs.pop_back();
  if (last.jobs.empty()) std::erase(last.turns, "");
  for (std::size_t place = flows.size(); place-- > 0;) {
    --flows[place]->waiting;
    if (place > 0 && flows[place]->waiting == 0) {
      std::erase(flows[place - 1]->turns, keys[place - 1]);
      flows[place - 1]->within.erase(keys[place - 1]);
    }
  }
  --waiting;
  for (const std::string& caller : job.callers) Count(caller, -1, 0);
  return job;
}

void Workers::Remember(const Job& job) {
  const auto now = std::chrono::steady_clock::now();
  if (++sinceForgotten >= kForgetEvery || asked.size() >= kMostRemembered) {
    sinceForgotten = 0;
    std::erase_if(asked, [&](const auto& entry) { return Decayed(entry.second, now) == 0; });
    // A stranger who makes up callers faster than they are forgotten loses only the order of ties.
    if (asked.size() >= kMostRemembered) asked.clear();
  }
  for (const std::string& caller : job.callers) {
    Asked& own = asked[caller];
    own.count = Decayed(own, now);
    own.since = now;
    ++own.count;
  }
}

std::uint64_t Workers::AskedOf(const std::string& caller,
                               std::chrono::steady_clock::time_point now) const {
  const auto found = asked.find(caller);
  return found == asked.end() ? 0 : Decayed(found->second, now);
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
  return std::ranges::all_of(job.callers,
                             [&](const std::string& caller) { return MayRun(caller, group); });
}

bool Workers::MayRun(const std::string& caller, const Group& group) const {
  const auto found = held.find(caller);
  return group.callers.contains(caller) || found == held.end() ||
         found->second.running < shares.mostRunningEach;
}

void Workers::Count(const std::string& caller, int waitingChange, int runningChange) {
  Held& own = held[caller];
  own.waiting += waitingChange;
  own.running += runningChange;
  if (own.waiting == 0 && own.running == 0) held.erase(caller);
}

/// The jobs in turn that may start, up to `together` of them; none once the pool is finished.
/// A group takes one thread, so its callers count as running once, however many of its jobs are
/// theirs.
Workers::Group Workers::Next() {
  std::unique_lock lock(mutex);
  Group group;
  changed.wait(lock, [&] {
    while (group.jobs.size() < shares.together) {
      std::optional<Job> job = Take(all, group);
      if (!job) break;
      --waiting;
      for (const std::string& each : job->callers) {
        Count(each, -1, group.callers.insert(each).second ? 1 : 0);
      }
      group.jobs.push_back(std::move(*job));
    }
    return !group.jobs.empty() || (finishing && all.waiting == 0);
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

std::optional<Workers::Job> Workers::Take(Flow& flow, const Group& group) {
  for (auto turn = flow.turns.begin(); turn != flow.turns.end(); ++turn) {
    const std::string key = *turn;
    std::optional<Job> job;
    if (key.empty()) {
      if (MayJoin(flow.jobs.front(), group)) {
        job.emplace(std::move(flow.jobs.front()));
        flow.jobs.pop_front();
      }
    } else if (MayRun(key, group)) {  // else none within it may
      Flow& inner = flow.within.at(key);
      job = Take(inner, group);
      if (job && inner.waiting == 0) flow.within.erase(key);
    }
    if (!job) continue;
    --flow.waiting;
    flow.turns.erase(turn);
    if (key.empty() ? !flow.jobs.empty() : flow.within.contains(key)) flow.turns.push_back(key);
    return job;
  }
  return std::nullopt;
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
