#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "server/database.h"

namespace vantrell::server {

/// Threads that work through one queue, each with its own connection to the database. A job that
/// finds its connection dropped, before it committed anything, is done again on a new one.
///
/// Workers that write take the jobs that wait together, up to `together` of them, and do them in
/// one transaction with one sync to the disk. Each job is a part of its own in it (see
/// `Database::Transaction`): one that throws is undone alone, and the others are stored. What a
/// job says of its outcome waits for the commit, through `Database::OnCommit`.
class Workers {
 public:
  struct Job {
    std::function<void(Database&)> work;
    std::function<void()> failed = [] {};  // when `work` could not run, or threw
  };

  Workers(std::string database, int threads, std::size_t mostWaiting, std::size_t together = 1);
  ~Workers() { Finish(); }

  /// False when too many jobs are waiting, or after `Finish`.
  bool Add(Job job);
  /// Returns when every job that was added is done.
  void Finish();

 private:
  std::vector<Job> Next();
  void Work();
  bool TryWork(std::span<const Job> jobs, std::optional<Database>& connection, bool last);

  const std::string database;
  const std::size_t mostWaiting;
  const std::size_t together;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> waiting;
  bool finishing = false;
  std::vector<std::jthread> threads;
};

}  // namespace vantrell::server
