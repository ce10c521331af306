/*
 * Blocking loopback sockets, with a small HTTP client on top that writes its requests by hand.
 * Bytes received beyond what a read asks for stay in `unread` for the next read, so several
 * answers can follow on one line. Answers must be taken in the order of their requests. Logging in
 * through `Join` stores the token that later requests carry.
 */
#include "support/http_line.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/numbers.h"

namespace vantrell {
namespace {

/// It gives up after a while, so that a fault fails a test instead of hanging it.
int NewSocket() {
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // After 60 seconds without data `recv` fails, which `ReadMore` turns into a `FileError`.
  const timeval patience = {.tv_sec = 60};
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return descriptor;
}

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

// The socket is handed to the other constructor first. Once that one is done the object counts as
// built, so the destructor closes the socket even when the code below throws.
Line::Line(const std::string& address, const char* from) : Line(NewSocket()) {
  sockaddr_in own = Loopback(0);
  if (from && (inet_pton(AF_INET, from, &own.sin_addr) != 1 ||
               bind(descriptor, Generic(own), sizeof own) != 0)) {
    throw FileError("cannot speak from that address");
  }
  sockaddr_in peer = Loopback(ParseInt(address.substr(address.rfind(':') + 1)).value());
  if (connect(descriptor, Generic(peer), sizeof peer) != 0) throw FileError("cannot connect");
}

Line::~Line() { close(descriptor); }

void Line::Write(std::string_view bytes) {
  // MSG_NOSIGNAL turns a write to a closed line into an error, where SIGPIPE would end the whole
  // process. A partial send counts as broken too.
  if (send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
    throw FileError("the line is broken");
  }
}

std::string Line::ReadThrough(std::string_view end) {
  while (unread.find(end) == unread.npos) ReadMore();
  // `end` may arrive split over two receives, so the search runs over all that is unread and not
  // just the newest bytes.
  return Read(unread.find(end) + end.size());
}

std::string Line::Read(std::size_t count) {
  while (unread.size() < count) ReadMore();
  std::string bytes = unread.substr(0, count);
  unread.erase(0, count);
  return bytes;
}

void Line::ReadMore() {
  char bytes[16 << 10];
  ssize_t count = 0;
  do {
    count = recv(descriptor, bytes, sizeof bytes, 0);
  } while (count < 0 && errno == EINTR);
  // Zero means that the peer has closed the line; below zero is an error, the timeout among them.
  if (count <= 0) throw FileError("the line is broken");
  unread.append(bytes, count);
}

ListeningSocket::ListeningSocket() : descriptor(NewSocket()) {
  sockaddr_in own = Loopback(0);
  if (bind(descriptor, Generic(own), sizeof own) != 0 || listen(descriptor, 8) != 0)
    throw FileError("cannot listen");
}

ListeningSocket::~ListeningSocket() { close(descriptor); }

std::string ListeningSocket::Address() const {
  sockaddr_in own{};
  socklen_t size = sizeof own;
  getsockname(descriptor, Generic(own), &size);
  return fmt::format("127.0.0.1:{}", ntohs(own.sin_port));
}

Line ListeningSocket::Accept() const {
  return Line(accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC));
}

void HttpLine::Send(std::string_view path, const std::optional<std::string>& body) {
  std::string forwarded;
  for (const std::string& line : forwardedFor)
    forwarded += fmt::format("X-Forwarded-For: {}\r\n", line);
  // A body that is present but empty still makes a POST; no body at all makes a GET.
  Write(fmt::format(
      "{} {} HTTP/1.1\r\nHost: test\r\nAuthorization: Bearer {}\r\n{}Content-Length: {}\r\n\r\n{}",
      body ? "POST" : "GET", path, token, forwarded, body ? body->size() : 0, body.value_or("")));
}

HttpReply HttpLine::Receive() {
  const std::string head = ReadThrough("\r\n\r\n");
  const auto numberAfter = [&](std::string_view label) {
    // Reads the digits after the label, so "HTTP/1.1 200 OK" gives 200. Labels are matched to the
    // letter, so the server must write "Content-Length: " just so.
    return std::atoi(head.c_str() + head.find(label) + label.size());
  };
  return {numberAfter("HTTP/1.1 "), Read(numberAfter("Content-Length: "))};
}

HttpReply HttpLine::Ask(std::string_view path, const std::optional<std::string>& body) {
  Send(path, body);
  return Receive();
}

wire::Rows HttpLine::Call(const std::string& operation, const wire::Request& request) {
  return wire::ReadAnswer(Ask("/api/" + operation, wire::Write(request)).body);
}

wire::Row HttpLine::Join(const std::string& name) {
  wire::Row user = {{"username", name}, {"password", kPassword}, {"email", name + "@example.org"}};
  Call("signup", {.row = user});
  // The row from the login replaces the one sent, as it holds the session token.
  user = Call("login", {.row = user}).at(0);
  token = user.Text("sessionToken");
  return user;
}

}  // namespace vantrell
