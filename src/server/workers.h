#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/database.h"

namespace vantrell::server {

/// A bound for each of a job's callers, by its place among them: a network's, an address's, an
/// account's. The last stands for any after it, and one number for all.
class ByPlace {
 public:
  ByPlace(std::size_t all) : bounds{all} {}  // NOLINT(google-explicit-constructor)
  ByPlace(std::initializer_list<std::size_t> bounds) : bounds(bounds) {}

  std::size_t operator[](std::size_t place) const {
    return bounds.at(std::min(place, bounds.size() - 1));
  }

 private:
  std::vector<std::size_t> bounds;
};

/// How many jobs a pool keeps, how many of them one caller may have, and how many that wait
/// together a writing thread stores in one transaction.
struct Shares {
  int threads;
  std::size_t mostWaiting;  // of everyone's together
  ByPlace mostWaitingEach;  // of one caller's
  int mostRunningEach = threads;
  std::size_t together = 1;
};

/// Threads that work through the jobs of many callers, each with its own connection to the
/// database. The callers take turns, so that one with many jobs waiting holds up nobody but
/// itself; and each may be kept from using every thread, so that another's job finds one free.
/// A job that finds its connection dropped, before it committed anything, is done again on a new
/// one.
///
/// A job's callers go from the widest to the narrowest, as a network, an address in it and an
/// account there, and the turns go the same way: the networks take turns, in a network's turn
/// its addresses take theirs, and so on. So a newcomer waits for one job of each other network
/// at most, however many addresses the others have. Where the pool, or one of a job's callers,
/// holds as many as it may, the job takes the place of the newest job of the caller within it
/// that has the most waiting, which is refused; unless that caller is the job's own, and then
/// the job is refused. Of callers with as many waiting, the one that asked the most of late
/// loses. So a caller with nothing waiting always finds a place, and keeps it from a crowd of
/// callers that each have as many as it.
///
/// Workers that write take the jobs that wait together, in the callers' turns and up to
/// `together` of them, and do them in one transaction with one sync to the disk. Each job is a
/// part of its own in it (see `Database::Transaction`): one that throws is undone alone, and the
/// others are stored. What a job says of its outcome waits for the commit, through
/// `Database::OnCommit`. Jobs that fail for no fault of their callers' are done again, as
/// `Retries` says.
class Workers {
 public:
  enum class Taken { kYes, kOverShare, kFull };

  struct Job {
    /// Whose shares it counts in. It waits in the first one's turn; every one of them must be
    /// under its share of threads for it to start.
    std::vector<std::string> callers;
    std::function<void(Database&)> work;
    std::function<void()> failed = [] {};  // when `work` could not run, or threw
    /// When its place went to a job of a caller with fewer waiting: `kFull` where the pool was
    /// full, `kOverShare` where one of its callers held its share.
    std::function<void(Taken)> pushedOut = [](Taken) {};
  };

  Workers(std::string database, Shares shares);
  ~Workers() { Finish(); }

  /// Refuses a job where its own caller has the most waiting in a pool or a share that is full,
  /// and after `Finish`. A job that it pushes out is told so, before this returns.
  Taken Add(Job job);
  /// Returns when every job that was added is done.
  void Finish();

 private:
  /// What one caller has in the pool.
  struct Held {
    std::size_t waiting = 0;
    int running = 0;
  };

  /// The jobs that one thread does together, and their callers, who hold one thread among them.
  struct Group {
    std::vector<Job> jobs;
    std::set<std::string> callers;
  };

  /// The jobs of one caller that wait, and the callers within it, in their turns.
  struct Flow {
    std::deque<Job> jobs;  // its own, oldest first
    std::map<std::string, Flow> within;
    std::deque<std::string> turns;  // of those within that have jobs waiting, and "" for its own
    std::size_t waiting = 0;        // its own and those within
  };

  /// How much a caller asked of late: halved each `kHalfLife`.
  struct Asked {
    std::uint64_t count = 0;
    std::chrono::steady_clock::time_point since;
  };

  Group Next();
  /// The first job in turn within `flow` that may join `group`, taken out. The callers on its
  /// way go to the back of their turns.
  std::optional<Job> Take(Flow& flow, const Group& group);
  /// Where the job's callers would wait, below the pool's flow; shorter where they wait nowhere.
  std::vector<Flow*> PathOf(const Job& job);
  /// The callers, below the pool, of the newest job within `flow` (found by `keys`) of the caller
  /// with the most waiting; nothing when that job would be `job`, which is not in yet.
  std::optional<std::vector<std::string>> Fattest(std::vector<std::string> keys, const Job& job);
  void Put(Job job);
  Job Remove(const std::vector<std::string>& keys);
  bool MayRun(const std::string& caller, const Group& group) const;
  void Remember(const Job& job);
  std::uint64_t AskedOf(const std::string& caller, std::chrono::steady_clock::time_point now) const;
  static std::uint64_t Decayed(const Asked& asked, std::chrono::steady_clock::time_point now);
  /// Whether each of the job's callers is in the group already, or under its share of threads.
  bool MayJoin(const Job& job, const Group& group) const;
  /// Adds to what the caller holds, and forgets one that holds nothing.
  void Count(const std::string& caller, int waiting, int running);
  /// The writers' retry rule: what is done again for each way that jobs fail for no fault of
  /// their callers', and how often. It is said in workers.cpp.
  struct Retries;
  /// Jobs done together, and how often each fault may yet have them done again.
  struct Round;

  void Work();
  /// Does the round's jobs once, and gives the rounds in which some of them are done again.
  std::vector<Round> TryWork(const Round& round, std::optional<Database>& connection);

  const std::string database;
  const Shares shares;
  std::mutex mutex;
  std::condition_variable changed;
  Flow all;
  std::map<std::string, Held> held;
  std::unordered_map<std::string, Asked> asked;
  std::size_t sinceForgotten = 0;
  std::size_t waiting = 0;
  bool finishing = false;
  std::vector<std::jthread> threads;
};

}  // namespace vantrell::server
