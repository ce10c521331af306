/*
 * Checks server addresses by cutting out the host, and starts requests whose replies are polled.
 * Both address checks rest on `HostOf`, where an empty result means a malformed address.
 */
#include "platform/network.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

#include "platform/numbers.h"

namespace vantrell {
namespace {

/// Empty for what is no server address.
std::string_view HostOf(std::string_view server) {
  if (!server.starts_with("http://") && !server.starts_with("https://")) return {};
  std::string_view host = server.substr(server.find("//") + 2);
  // A colon within an IPv6 host marks no port: "[::1]" stays whole, while "[::1]:80" splits into
  // "[::1]" and 80.
  if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
    const int port = ParseInt(host.substr(colon + 1)).value_or(0);
    if (port < 1 || port > 65535) return {};
    host = host.substr(0, colon);
  }
  const std::string_view marks = host.starts_with('[') ? "[:]" : ".-";
  const auto fits = [&](unsigned char c) { return std::isalnum(c) || marks.find(c) != marks.npos; };
  return std::ranges::all_of(host, fits) ? host : std::string_view();
}

}  // namespace

HttpCall::HttpCall(Network& network, HttpRequest request) {
  // The callback shares ownership of the slot, so a reply may still arrive after the `HttpCall` is
  // gone.
  network.Send(std::move(request), [kept = reply](HttpReply given) { *kept = std::move(given); });
}

bool IsServerAddress(std::string_view server) { return !HostOf(server).empty(); }

bool IsOnThisMachine(std::string_view server) {
  const std::string host(HostOf(server));
  in_addr address{};
  // `inet_pton` keeps out names that only begin like a loopback address, such as
  // "127.example.com".
  return server.empty() || host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &address) == 1);
}

}  // namespace vantrell
