/*
 * Works out which address a request counts by, and writes addresses as text for counting. An
 * address is held as 16 bytes, with IPv4 in its mapped form, so equality and prefixes need one
 * representation. ClientOf starts from the connection's address and turns to the forwarded entry
 * only when the connection is the configured proxy; that entry goes through ReadForwarded and
 * IpAddress::Read. Where no client can be read, the proxy's own address counts, and Complain logs
 * it under a lock, the only state that changes after construction.
 */
#include "server/peers.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"
#include "platform/text.h"

namespace vantrell::server {
namespace {

constexpr std::array<unsigned char, 12> kV4Mapped = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
constexpr std::size_t kLongestShown = 60;

// Each value is also an index into `complained`, so another problem needs a larger array there.
enum Problem { kNoEntry, kNoAddress };

bool IsPort(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // The length is checked before std::stoi, so that a long run of digits cannot make it throw;
  // five digits, at most 99999, still need the upper bound.
  return !text.empty() && text.size() <= 5 && std::ranges::all_of(text, isDigit) &&
         std::stoi(std::string(text)) <= 65535;
}

/// Safe to write into the log as it is.
std::string Shown(std::string_view text) {
  std::string shown(text.substr(0, kLongestShown));
  std::ranges::replace_if(
      shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  return shown;
}

}  // namespace

std::optional<IpAddress> IpAddress::Read(std::string_view text) {
  if (Contains(text, {"\0", 1})) return std::nullopt;  // inet_pton would stop there
  const std::string copy(text);
  unsigned char v4[4];
  IpAddress address;
  if (inet_pton(AF_INET, copy.c_str(), v4) == 1) return IpAddress(v4);
  if (inet_pton(AF_INET6, copy.c_str(), address.bytes.data()) == 1) return address;
  return std::nullopt;
}

IpAddress::IpAddress(std::span<const unsigned char> given) {
  if (given.size() == 4) {
    std::ranges::copy(kV4Mapped, bytes.begin());
    std::ranges::copy(given, bytes.begin() + kV4Mapped.size());
  } else if (given.size() == bytes.size()) {
    std::ranges::copy(given, bytes.begin());
  } else {
    throw std::invalid_argument("an IP address has 4 or 16 bytes");
  }
}

bool IpAddress::IsV4() const {
  return std::equal(kV4Mapped.begin(), kV4Mapped.end(), bytes.begin());
}

std::string IpAddress::Counted() const {
  if (IsV4()) return Prefix(32);
  return Prefix(64);
}

std::string IpAddress::Network() const {
  if (IsV4()) return Prefix(24);
  return Prefix(48);
}

std::string IpAddress::Prefix(int bits) const {
  char text[INET6_ADDRSTRLEN];
  const bool v4 = IsV4();
  const int kept = v4 ? 8 * static_cast<int>(kV4Mapped.size()) + bits : bits;
  std::array<unsigned char, 16> network = bytes;
  for (int bit = kept; bit < 128; ++bit) network.at(bit / 8) &= ~(0x80u >> (bit % 8));
  if (v4) {
    const std::string address =
        inet_ntop(AF_INET, network.data() + kV4Mapped.size(), text, sizeof text);
    return bits == 32 ? address : fmt::format("{}/{}", address, bits);
  }
  return fmt::format("{}/{}", inet_ntop(AF_INET6, network.data(), text, sizeof text), bits);
}

std::string NetworkOf(std::string_view counted) {
  // Read takes no length, so "2001:db8:1:2::/64" is cut at the slash first and then gives
  // "2001:db8:1::/48".
  const std::string_view address = counted.substr(0, counted.find('/'));
  if (const std::optional<IpAddress> read = IpAddress::Read(address)) return read->Network();
  return std::string(counted);
}

std::optional<IpAddress> ReadForwarded(std::string_view entry) {
  std::string_view host = entry;
  std::string_view port;  // what follows the address's ':', if anything
  if (entry.starts_with('[')) {
    const std::size_t end = entry.find(']');
    if (end == entry.npos) return std::nullopt;
    host = entry.substr(1, end - 1);
    port = entry.substr(end + 1);
    if (!port.empty() && !port.starts_with(':')) return std::nullopt;
  } else if (std::ranges::count(entry, ':') == 1) {  // an IPv6 address has two at least
    host = entry.substr(0, entry.find(':'));
    port = entry.substr(host.size());
  }
  if (!port.empty() && !IsPort(port.substr(1))) return std::nullopt;
  return IpAddress::Read(host);
}

Peers::Peers(const std::string& given) {
  if (given.empty()) return;
  proxy = IpAddress::Read(given);
  if (!proxy) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not an IP address; name the proxy by its address", Shown(given)));
  }
}

std::string Peers::ClientOf(const IpAddress& connection,
                            const std::vector<std::string_view>& forwarded) {
  // Without a configured proxy the optional is empty and equals no address, so the header is
  // ignored.
  if (connection != proxy) return connection.Counted();
  if (forwarded.empty()) {
    Complain(kNoEntry, "");
    return connection.Counted();
  }
  const std::string_view last = Trim(Split(forwarded.back(), ',').back());
  if (const std::optional<IpAddress> client = ReadForwarded(last)) return client->Counted();
  Complain(kNoAddress, last);
  return connection.Counted();
}

void Peers::Complain(int problem, std::string_view entry) {
  const auto now = std::chrono::steady_clock::now();
  const std::lock_guard lock(mutex);
  auto& last = complained.at(problem);
  // An empty time means not yet said. Within the hour a repeat is dropped even when its entry
  // differs, while the other problem keeps its own time.
  if (last && now - *last < std::chrono::hours(1)) return;
  last = now;
  if (problem == kNoEntry) {
    LogError(
        "the proxy sent a request without X-Forwarded-For; such requests count by the "
        "proxy's own address (said once an hour)");
  } else {
    LogError(
        "the proxy's last X-Forwarded-For entry, \"{}\", is not an address; such requests "
        "count by the proxy's own address (said once an hour)",
        Shown(entry));
  }
}

}  // namespace vantrell::server
