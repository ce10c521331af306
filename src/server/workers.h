#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "server/database.h"

namespace vantrell::server {

/// How many jobs a pool keeps, how many of them one caller may have, and how many that wait
/// together a writing thread stores in one transaction.
struct Shares {
  int threads;
  std::size_t mostWaiting;      // of everyone's together
  std::size_t mostWaitingEach;  // of one caller's
  int mostRunningEach = threads;
  std::size_t together = 1;
};

/// Threads that work through the jobs of many callers, each with its own connection to the
/// database. The callers take turns, so that one with many jobs waiting holds up nobody but
/// itself; and each may be kept from using every thread, so that another's job finds one free.
/// A job that finds its connection dropped, before it committed anything, is done again on a new
/// one.
///
/// Workers that write take the jobs that wait together, in the callers' turns and up to
/// `together` of them, and do them in one transaction with one sync to the disk. Each job is a
/// part of its own in it (see `Database::Transaction`): one that throws is undone alone, and the
/// others are stored. What a job says of its outcome waits for the commit, through
/// `Database::OnCommit`. A group that fails for no fault of its jobs has them done again, as
/// `kRetries` in workers.cpp says.
class Workers {
 public:
  struct Job {
    /// Whose shares it counts in. It waits in the first one's turn; every one of them must be
    /// under its share of threads for it to start.
    std::vector<std::string> callers;
    std::function<void(Database&)> work;
    std::function<void()> failed = [] {};  // when `work` could not run, or threw
  };

  enum class Taken { kYes, kOverShare, kFull };

  Workers(std::string database, Shares shares);
  ~Workers() { Finish(); }

  /// Refuses a job when one of its callers has its share waiting, when the pool is full, and
  /// after `Finish`.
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

  Group Next();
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
  std::map<std::string, std::deque<Job>> queues;  // by each job's first caller
  std::deque<std::string> turns;                  // the callers whose queue has a job
  std::map<std::string, Held> held;
  std::size_t waiting = 0;
  bool finishing = false;
  std::vector<std::jthread> threads;
};

}  // namespace vantrell::server
