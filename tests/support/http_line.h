#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/network.h"
#include "wire/wire.h"

namespace vantrell {

/// A TCP connection on loopback that blocks. Its operations throw `FileError` once it is broken.
class Line {
 public:
  /// Only the port of `address` is used. `from` is another address of loopback to speak from,
  /// such as "127.0.0.2".
  explicit Line(const std::string& address, const char* from = nullptr);
  explicit Line(int descriptor) : descriptor(descriptor) {}
  Line(const Line&) = delete;
  ~Line();

  void Write(std::string_view bytes);
  /// Up to and with `end`.
  std::string ReadThrough(std::string_view end);
  std::string Read(std::size_t count);

 private:
  void ReadMore();

  int descriptor;
  std::string unread;
};

/// A free loopback port. Connections to it are made, and then hear nothing until accepted.
class ListeningSocket {
 public:
  ListeningSocket();
  ListeningSocket(const ListeningSocket&) = delete;
  ~ListeningSocket();

  /// "HOST:PORT".
  std::string Address() const;
  Line Accept() const;

 private:
  int descriptor;
};

/// Speaks to a server without the game's client: it says what the client never would, and from
/// any thread.
class HttpLine : public Line {
 public:
  using Line::Line;

  void Send(std::string_view path, const std::optional<std::string>& body = {});
  HttpReply Receive();
  HttpReply Ask(std::string_view path, const std::optional<std::string>& body = {});

  /// Throws the server's `wire::Refusal`.
  wire::Rows Call(const std::string& operation, const wire::Request& request);
  /// Signs up as NAME@example.org with `kPassword`, and logs in. Gives the user row.
  wire::Row Join(const std::string& name);

  static constexpr const char* kPassword = "open sesame";
  std::string token;
  std::vector<std::string> forwardedFor;  // each sent as an X-Forwarded-For line, as proxies do
};

}  // namespace vantrell
