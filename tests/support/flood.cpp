/*
 * Keeps many HTTP lines busy at once. The constructor sends the first request on each line, then
 * hands the lines in slices to threads that take an answer and ask again. A slice belongs to one
 * thread, so the mutex has to guard just the tally and the fault. The threads call `ask` at the
 * same time and without a lock, so it must bear that.
 */
#include "support/flood.h"

#include "platform/files.h"

namespace vantrell {
namespace {

constexpr int kEachThread = 10;

}  // namespace

Flood::Flood(TestServer& server, int lines, const std::function<std::string(int)>& from, Ask ask,
             bool reconnect)
    : ask(std::move(ask)), reconnect(reconnect), slices((lines + kEachThread - 1) / kEachThread) {
  // The slice count is rounded up: 25 lines make slices of 10, 10 and 5.
  for (int i = 0; i < lines; ++i) {
    Stranger& stranger = slices[i / kEachThread].emplace_back();
    stranger.address = server.Address();
    stranger.from = from(i);
    Send(stranger);
  }
  for (std::vector<Stranger>& slice : slices) {
    threads.emplace_back([this, &slice](const std::stop_token& stop) { Run(slice, stop); });
  }
}

Flood::~Flood() noexcept(false) {
  // All threads are told to stop before any is joined, so they finish side by side. Clearing joins
  // them, after which `fault` can be read without the lock.
  for (std::jthread& thread : threads) thread.request_stop();
  threads.clear();
  if (fault) std::rethrow_exception(fault);
}

int Flood::Answered(int status) {
  const std::lock_guard lock(mutex);
  return statuses[status];
}

bool Flood::Filled() {
  for (int tries = 0; tries < 3000 && Answered(503) == 0; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return Answered(503) > 0;
}

void Flood::Send(Stranger& stranger) {
  if (stranger.closed) return;
  try {
    if (!stranger.line)
      stranger.line = std::make_unique<HttpLine>(stranger.address, stranger.from.c_str());
    const auto [path, body] = ask();
    stranger.line->Send(path, body);
    stranger.asking = true;
  } catch (const FileError&) {
    // Without a line, the next call opens a new one.
    stranger.line.reset();
    stranger.closed = !reconnect;
    Count(0);
  }
}

void Flood::Run(std::vector<Stranger>& slice, const std::stop_token& stop) {
  try {
    bool last = false;
    while (!last) {
      // Read once a round: a stop that comes in mid-round still gets a further round, which
      // collects the answers under way.
      last = stop.stop_requested();
      for (Stranger& stranger : slice) {
        if (stranger.asking) {
          stranger.asking = false;
          try {
            Count(stranger.line->Receive().status);
          } catch (const FileError&) {
            stranger.line.reset();
            stranger.closed = !reconnect;
            Count(0);
          }
        }
        if (!last) Send(stranger);
      }
    }
  } catch (...) {
    const std::lock_guard lock(mutex);
    fault = std::current_exception();
  }
}

void Flood::Count(int status) {
  const std::lock_guard lock(mutex);
  ++statuses[status];
}

}  // namespace vantrell
