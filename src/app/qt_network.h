#pragma once

#include <chrono>
#include <memory>

#include "platform/network.h"
#include "platform/platform.h"

namespace vantrell {

/// The real network. It needs Qt's event loop, and sets nothing up before the first request.
class QtNetwork : public Network {
 public:
  explicit QtNetwork(const Platform& platform);
  ~QtNetwork() override;

  bool IsConnected() const override;
  void Send(HttpRequest request, Done done) override;

  /// A request on which nothing has moved for this long has failed.
  std::chrono::milliseconds patience = std::chrono::seconds(9);

 private:
  class Transport;

  const Platform& platform;
  std::unique_ptr<Transport> transport;
};

}  // namespace vantrell
