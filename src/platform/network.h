#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

struct HttpRequest {
  std::string server;  // such as "https://host:port"; empty for the backend on this machine
  std::string path;
  std::optional<std::string> body;  // makes it a POST
  std::string token;                // of a session, sent as the bearer
};

struct HttpReply {
  int status = 0;  // 0 when nothing answered
  std::string body;

  bool IsGood() const { return status >= 200 && status < 300; }
};

/// The device's way to servers. This one is a device without any: nothing ever answers.
class Network {
 public:
  using Done = std::function<void(HttpReply)>;

  virtual ~Network() = default;

  /// Whether the device is on a local or a carrier's network.
  virtual bool IsConnected() const { return false; }
  /// Calls `done` once, on this thread, between frames or at once.
  virtual void Send(HttpRequest, Done done) { done({}); }
};

/// A request under way, to be looked at once a frame. Dropping it does not cancel the request.
class HttpCall {
 public:
  HttpCall(Network& network, HttpRequest request);

  bool IsDone() const { return reply->has_value(); }
  const HttpReply& Reply() const { return reply->value(); }

 private:
  std::shared_ptr<std::optional<HttpReply>> reply = std::make_shared<std::optional<HttpReply>>();
};

/// Whether the text is "http://" or "https://", a host and at most a port.
bool IsServerAddress(std::string_view server);
/// Whether what is sent to that server never leaves this machine.
bool IsOnThisMachine(std::string_view server);

}  // namespace vantrell
