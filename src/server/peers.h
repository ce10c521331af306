#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell::server {

/// An IPv4 or IPv6 address, compared as the address that it is: however it was written, and with
/// an IPv4 one the same as its IPv4-mapped IPv6 form.
class IpAddress {
 public:
  /// The address alone, read strictly: no names, nothing around it, and no leading zeros in an
  /// IPv4 one, which some readers take as octal.
  static std::optional<IpAddress> Read(std::string_view text);
  /// `bytes` is 4 or 16 long, in network order, as a socket gives it.
  explicit IpAddress(std::span<const unsigned char> bytes);

  /// What tries are counted by: the address, or an IPv6 one's /64, which one subscriber commonly
  /// has whole.
  std::string Counted() const;
  /// The network that one provider commonly hands out whole, for a crowd of addresses to count
  /// as one: an IPv4 address's /24, and an IPv6 one's /48.
  std::string Network() const;

  bool operator==(const IpAddress&) const = default;

 private:
  IpAddress() = default;
  bool IsV4() const;
  /// The first `bits` of the address, of its IPv4 form for an IPv4 one, with their length.
  std::string Prefix(int bits) const;

  std::array<unsigned char, 16> bytes{};  // IPv6, or IPv4-mapped
};

/// The network of an address as `Counted` writes it, or the text itself when it is not one.
std::string NetworkOf(std::string_view counted);

/// Reads what a proxy names as the client: an address, perhaps with a port, and an IPv6 one
/// perhaps in brackets, as in "1.2.3.4:5678" or "[2001:db8::1]:443".
std::optional<IpAddress> ReadForwarded(std::string_view entry);

/// Whose address a request comes from: the connection's, or the client's that a trusted proxy
/// in front names. May be used from any thread.
class Peers {
 public:
  /// `proxy` is the address of that proxy, or empty for none. Throws when it is no address.
  explicit Peers(const std::string& proxy);

  /// `forwarded` holds the request's X-Forwarded-For lines, in order. Some proxies add a line of
  /// their own after the client's, so together they are one list, and its last entry is the one
  /// that the proxy added. When that entry does not read, the request counts by the proxy's own
  /// address: a stranger then shares the count of everyone behind it, and chooses none.
  std::string ClientOf(const IpAddress& connection, const std::vector<std::string_view>& forwarded);
  bool IsProxy(const IpAddress& connection) const { return connection == proxy; }

 private:
  /// Once an hour for each problem, so that a proxy that is set up wrong does not fill the log.
  void Complain(int problem, std::string_view entry);

  std::optional<IpAddress> proxy;
  std::mutex mutex;
  std::array<std::optional<std::chrono::steady_clock::time_point>, 2> complained;
};

}  // namespace vantrell::server
