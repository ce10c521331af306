/*
 * Queues requests on simulated time and carries each out over the real network once it is due. The
 * simulated clock stands still meanwhile, since Pass blocks until the reply is there.
 */
#include "support/simulated_network.h"

#include <QCoreApplication>

#include <utility>

#include "support/offscreen.h"

namespace vantrell {

SimulatedNetwork::SimulatedNetwork(const Platform& platform) : real(platform) {}

void SimulatedNetwork::Send(HttpRequest request, Done done) {
  queue.push_back({std::move(request), std::move(done), ++sent, now + latency});
}

void SimulatedNetwork::Pass(float seconds) {
  now += seconds;
  if (std::exchange(isLetThrough, false)) {
    // Moved out first, so a callback cannot change the list being walked.
    for (auto& [done, reply] : std::exchange(held, {})) done(reply);
  }
  while (!queue.empty() && queue.front().due <= now) {
    const Queued queued = std::move(queue.front());
    queue.pop_front();
    const auto found = mishaps.find(queued.number);
    // Read before CarryOut, which takes the mishap out of the map.
    const bool isHeld = found != mishaps.end() && found->second == Mishap::kAnswerHeld;
    HttpReply reply = CarryOut(queued);
    if (isHeld) {
      held.emplace_back(queued.done, std::move(reply));
    } else {
      queued.done(reply);
    }
  }
}

HttpReply SimulatedNetwork::CarryOut(const Queued& queued) {
  const auto mishap = mishaps.extract(queued.number);
  if (!connected || (mishap && mishap.mapped() == Mishap::kNotSent)) return {};

  StartOffscreenQt();
  const HttpCall call(real, queued.request);
  while (!call.IsDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Without a running event loop, processEvents leaves deferred deletions undone, so they are sent
  // by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return mishap && mishap.mapped() == Mishap::kAnswerLost ? HttpReply() : call.Reply();
}

}  // namespace vantrell
