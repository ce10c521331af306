#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/database.h"

namespace vantrell::server {

/// Threads that work through one queue, each with its own connection to the database. A job that
/// finds its connection dropped, before it committed anything, is done again on a new one.
class Workers {
 public:
  struct Job {
    std::function<void(Database&)> work;
    std::function<void()> failed = [] {};  // when `work` could not run, or threw
  };

  Workers(std::string database, int threads, std::size_t mostWaiting);
  ~Workers() { Finish(); }

  /// False when too many jobs are waiting, or after `Finish`.
  bool Add(Job job);
  /// Returns when every job that was added is done.
  void Finish();

 private:
  std::optional<Job> Next();
  void Work();
  bool TryWork(const Job& job, std::optional<Database>& connection, bool last);

  const std::string database;
  const std::size_t mostWaiting;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> waiting;
  bool finishing = false;
  std::vector<std::jthread> threads;
};

}  // namespace vantrell::server
