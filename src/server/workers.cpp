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
    try {
      if (!connection) connection.emplace(database);
      job->work(*connection);
    } catch (const std::exception& error) {
      LogError("{}", error.what());
      connection.reset();
      job->failed();
    }
  }
}

}  // namespace vantrell::server
