#include "server/connections.h"

namespace vantrell::server {
namespace {

// Forty games behind one address, a school's or a family's, with the six connections that a game
// may open each; and four such addresses in a network.
constexpr std::size_t kMostOfAnAddress = 256;
constexpr std::size_t kMostOfANetwork = 1024;

std::string NetworkKey(const IpAddress& address) { return "network " + address.Network(); }

}  // namespace

bool Connections::Open(const IpAddress& address) {
  if (peers.IsProxy(address)) return true;
  const std::lock_guard lock(mutex);
  const std::string own = address.Counted();
  const std::string network = NetworkKey(address);
  const auto count = [&](const std::string& key) {
    const auto found = open.find(key);
    return found == open.end() ? 0 : found->second;
  };
  if (count(own) >= kMostOfAnAddress || count(network) >= kMostOfANetwork) return false;
  ++open[own];
  ++open[network];
  return true;
}

void Connections::Closed(const IpAddress& address) {
  if (peers.IsProxy(address)) return;
  const std::lock_guard lock(mutex);
  Forget(address.Counted());
  Forget(NetworkKey(address));
}

void Connections::Forget(const std::string& key) {
  const auto found = open.find(key);
  if (found != open.end() && --found->second == 0) open.erase(found);
}

}  // namespace vantrell::server
