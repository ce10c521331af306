#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/http_line.h"
#include "support/test_server.h"

namespace vantrell {

/// Strangers on many lines, each of which asks again as soon as it is answered. The lines are
/// shared between a few threads, so that a crowd of them costs little.
class Flood {
 public:
  /// The path and body of a request.
  using Ask = std::function<std::pair<std::string, std::string>()>;

  /// `from` gives each line's address of loopback. Once this returns, every line has asked. A
  /// line that the server closes is opened again at once where `reconnect` says so.
  Flood(TestServer& server, int lines, const std::function<std::string(int)>& from, Ask ask,
        bool reconnect = true);
  /// Rethrows what a thread met that was not a closed line.
  ~Flood() noexcept(false);

  /// How many of the answers had this status; 0 counts lines that were closed.
  int Answered(int status);
  /// Whether a queue was full once (an answer was 503), within half a minute.
  bool Filled();

 private:
  struct Stranger {
    std::string address;
    std::string from;
    std::unique_ptr<HttpLine> line;
    bool asking = false;
    bool closed = false;  // for good
  };

  /// Asks again on a line, opened anew where it was closed.
  void Send(Stranger& stranger);
  /// Each line has one request under way at the start of a round, and the last round sends none.
  void Run(std::vector<Stranger>& slice, const std::stop_token& stop);
  void Count(int status);

  const Ask ask;
  const bool reconnect;
  std::mutex mutex;
  std::map<int, int> statuses;
  std::exception_ptr fault;
  std::vector<std::vector<Stranger>> slices;
  std::vector<std::jthread> threads;  // last, so that they end first
};

}  // namespace vantrell
