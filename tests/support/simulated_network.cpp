#include "support/simulated_network.h"

#include <QCoreApplication>

#include "support/offscreen.h"

namespace vantrell {

SimulatedNetwork::SimulatedNetwork(const Platform& platform) : real(platform) {}

void SimulatedNetwork::Send(HttpRequest request, Done done) {
  queue.push_back({std::move(request), std::move(done), ++sent, now + latency});
}

void SimulatedNetwork::Pass(float seconds) {
  now += seconds;
  while (!queue.empty() && queue.front().due <= now) {
    const Queued queued = std::move(queue.front());
    queue.pop_front();
    queued.done(CarryOut(queued));
  }
}

HttpReply SimulatedNetwork::CarryOut(const Queued& queued) {
  const auto mishap = mishaps.extract(queued.number);
  if (!connected || (mishap && mishap.mapped() == Mishap::kNotSent)) return {};

  StartOffscreenQt();
  const HttpCall call(real, queued.request);
  while (!call.IsDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return mishap ? HttpReply() : call.Reply();
}

}  // namespace vantrell
