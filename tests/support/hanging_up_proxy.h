#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace vantrell {

/// Stands between the game and a server, and passes each request on. Asked to, it closes the
/// game's connection once the server has answered a request, so that the server has acted and the
/// game never hears of it.
class HangingUpProxy {
 public:
  /// `server` is an address such as "http://127.0.0.1:PORT".
  explicit HangingUpProxy(std::string server);
  HangingUpProxy(const HangingUpProxy&) = delete;
  ~HangingUpProxy();

  /// For the game's settings.
  std::string Address() const;
  /// After the next request for that path, such as "/api/create".
  void HangUpAfter(std::string path);
  /// How many requests for that path the server has had.
  int Passed(const std::string& path) const;

 private:
  struct Connection {
    int descriptor;
    std::string unread;
  };

  void Serve();
  /// Says whether the connection stays open.
  bool PassOn(Connection& connection);

  const std::string server;
  int listening;
  mutable std::mutex mutex;
  std::string hangUpAfter;
  std::map<std::string, int> passed;
  std::atomic<bool> stopping = false;
  std::thread serving;
};

}  // namespace vantrell
