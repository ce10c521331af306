#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "server/database.h"

namespace vantrell::server {

/// How many jobs a pool keeps, and how many of them one caller may have.
struct Shares {
  int threads;
  std::size_t mostWaiting;      // of everyone's together
  std::size_t mostWaitingEach;  // of one caller's
  int mostRunningEach = threads;
};

/// Threads that work through the jobs of many callers, each with its own connection to the
/// database. The callers take turns, so that one with many jobs waiting holds up nobody but
/// itself; and each may be kept from using every thread, so that another's job finds one free.
/// A job that finds its connection dropped, before it committed anything, is done again on a new
/// one.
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

  std::optional<Job> Next();
  bool MayStart(const Job& job) const;
  void Count(const Job& job, int waiting, int running);
  void Work();
  bool TryWork(const Job& job, std::optional<Database>& connection, bool last);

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
