#pragma once

#include <deque>
#include <map>

#include "app/qt_network.h"

namespace vantrell {

/// Real requests on simulated time. Each is carried out between two frames, in the order of
/// sending and `latency` seconds after it, however long the server really takes.
class SimulatedNetwork : public Network {
 public:
  enum class Mishap {
    kNotSent,     // the server never hears of it
    kAnswerLost,  // the server carries it out, but the game sees a failure
    kAnswerHeld,  // the server carries it out, and the answer comes at `LetAnswersThrough`
  };

  explicit SimulatedNetwork(const Platform& platform);

  bool IsConnected() const override { return connected; }
  void Send(HttpRequest request, Done done) override;

  /// Makes a later request fail: 1 is the next that the game sends.
  void FailRequest(int number, Mishap mishap = Mishap::kNotSent) {
    mishaps[sent + number] = mishap;
  }
  /// How many requests the game has sent.
  int Sent() const { return sent; }
  bool IsBusy() const { return !queue.empty(); }
  /// Carries out the requests that are due after that time.
  void Pass(float seconds);
  /// Gives the answers held so far, in the next frame.
  void LetAnswersThrough() { isLetThrough = true; }

  QtNetwork real;
  float latency = 0.05f;
  bool connected = true;  // while false, every request fails

 private:
  struct Queued {
    HttpRequest request;
    Done done;
    int number;
    double due;
  };

  HttpReply CarryOut(const Queued& queued);

  std::deque<Queued> queue;
  std::map<int, Mishap> mishaps;
  std::vector<std::pair<Done, HttpReply>> held;
  bool isLetThrough = false;
  int sent = 0;
  double now = 0;
};

}  // namespace vantrell
