#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/peers.h"

namespace vantrell::server {

/// How many connections each address and each network holds, so that one beyond their bounds is
/// refused as soon as it is accepted: a stranger's crowd of connections then costs the listener
/// no more than a few players' do. A trusted proxy's own are not counted, since everyone's
/// come through it. May be used from any thread.
class Connections {
 public:
  explicit Connections(const Peers& peers) : peers(peers) {}

  /// Whether a new connection from `address` may stay open; if so, it counts until `Closed`.
  bool Open(const IpAddress& address);
  void Closed(const IpAddress& address);

 private:
  void Forget(const std::string& key);

  const Peers& peers;
  std::mutex mutex;
  std::unordered_map<std::string, std::size_t> open;  // by address and by network
};

}  // namespace vantrell::server
