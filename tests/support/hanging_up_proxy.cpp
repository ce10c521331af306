/*
 * Forwards HTTP requests to a server and can drop the game's connection in place of an answer. One
 * thread polls the listening socket and the open connections, gathers bytes until a request is
 * whole, and passes it on over a new line to the server. It handles requests one after another, so
 * a slow answer holds up the other connections. The mutex guards the path and the counts, which
 * the test's thread also uses.
 */
#include "support/hanging_up_proxy.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "support/http_line.h"

namespace vantrell {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

/// What the head of a request or an answer says of the body that follows it.
std::size_t BodyLength(std::string head) {
  // The leading line break ties the match to the start of a header line, and the head is put in
  // lower case to match any spelling. Without this header the body counts as empty.
  constexpr std::string_view kLength = "\r\ncontent-length:";
  std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t found = head.find(kLength);
  return found == head.npos ? 0 : std::atoi(head.c_str() + found + kLength.size());
}

/// The size of the request at the start of `bytes`, once it is all there.
std::optional<std::size_t> WholeRequest(const std::string& bytes) {
  const std::size_t headEnd = bytes.find(kHeadEnd);
  if (headEnd == bytes.npos) return std::nullopt;
  // A head of 60 bytes, its 4 closing bytes and a body of 20 make 84. With 80 received the request
  // is not whole yet; with 100, the last 16 belong to the next one.
  const std::size_t size = headEnd + kHeadEnd.size() + BodyLength(bytes.substr(0, headEnd));
  return bytes.size() >= size ? std::optional(size) : std::nullopt;
}

}  // namespace

HangingUpProxy::HangingUpProxy(std::string server)
    : server(std::move(server)), listening(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Port 0 lets the system pick a free port, which `Address` reads back.
  sockaddr_in own = {.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (bind(listening, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
      listen(listening, 16) != 0) {
    throw FileError("cannot listen");
  }
  serving = std::thread([this] { Serve(); });
}

HangingUpProxy::~HangingUpProxy() {
  // The thread looks at this flag between polls, which last 20 ms at most. The listening socket is
  // closed after the join, so that it is not polled once closed.
  stopping = true;
  serving.join();
  close(listening);
}

std::string HangingUpProxy::Address() const {
  sockaddr_in own{};
  socklen_t size = sizeof own;
  getsockname(listening, reinterpret_cast<sockaddr*>(&own), &size);
  return fmt::format("http://127.0.0.1:{}", ntohs(own.sin_port));
}

void HangingUpProxy::HangUpAfter(std::string path) {
  const std::scoped_lock lock(mutex);
  hangUpAfter = std::move(path);
}

int HangingUpProxy::Passed(const std::string& path) const {
  const std::scoped_lock lock(mutex);
  const auto found = passed.find(path);
  return found == passed.end() ? 0 : found->second;
}

void HangingUpProxy::Serve() {
  std::vector<Connection> connections;
  while (!stopping) {
    std::vector<pollfd> watched = {{.fd = listening, .events = POLLIN}};
    for (const Connection& connection : connections) {
      watched.push_back({.fd = connection.descriptor, .events = POLLIN});
    }
    if (poll(watched.data(), watched.size(), 20) <= 0) continue;
    if (watched[0].revents & POLLIN) {
      // The newcomer is added at the end and first polled in the next round, so `watched[i]` still
      // belongs to `connections[i - 1]`.
      connections.push_back({accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)});
    }
    for (std::size_t i = 1; i < watched.size(); ++i) {
      Connection& connection = connections[i - 1];
      if (!watched[i].revents) continue;
      char bytes[16 << 10];
      const ssize_t count = recv(connection.descriptor, bytes, sizeof bytes, 0);
      if (count > 0) connection.unread.append(bytes, count);
      if (count <= 0 || !PassOn(connection)) {
        close(connection.descriptor);
        // Only marked here, since erasing inside the loop would shift the indexes that tie the two
        // lists together.
        connection.descriptor = -1;
      }
    }
    std::erase_if(connections, [](const Connection& it) { return it.descriptor < 0; });
  }
  for (const Connection& connection : connections) close(connection.descriptor);
}

bool HangingUpProxy::PassOn(Connection& connection) {
  while (const std::optional<std::size_t> size = WholeRequest(connection.unread)) {
    const std::string request = connection.unread.substr(0, *size);
    connection.unread.erase(0, *size);
    const std::size_t pathStart = request.find(' ') + 1;
    // The query is cut off: "GET /api/create?x=1 HTTP/1.1" gives "/api/create".
    const std::string path =
        request.substr(pathStart, request.find_first_of(" ?", pathStart) - pathStart);

    Line line(server);
    line.Write(request);
    std::string answer = line.ReadThrough(kHeadEnd);
    answer += line.Read(BodyLength(answer));

    const std::scoped_lock lock(mutex);
    ++passed[path];
    if (path == hangUpAfter) {
      // One hang-up for each order; the game's next try gets its answer.
      hangUpAfter.clear();
      return false;
    }
    if (send(connection.descriptor, answer.data(), answer.size(), MSG_NOSIGNAL) !=
        std::ssize(answer)) {
      return false;
    }
  }
  return true;
}

}  // namespace vantrell
