/*
 * Checks how a time server's reply becomes a date, and which cloud servers count as reachable when
 * there is no network. The first test swaps in a network that keeps the callback of each request,
 * so the test can answer at a moment of its choosing. The second leaves the network out until its
 * last step and reads the notice on the screen.
 */
#include "game/game_manager.h"
#include "online/reachability.h"
#include "platform/network.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

/// A network on which the test gives the answers.
struct ScriptedNetwork : Network {
  bool IsConnected() const override { return true; }
  void Send(HttpRequest request, Done done) override {
    asked = request.server + request.path;
    answer = std::move(done);
  }

  std::string asked;
  Done answer;
};

class NetworkTimeTest : public GameTest {
 protected:
  ScriptedNetwork& Connect() {
    // The platform owns the new network, so the returned reference holds until that pointer is set
    // again.
    player.platform.network = std::make_unique<ScriptedNetwork>();
    return static_cast<ScriptedNetwork&>(*player.platform.network);
  }
};

TEST_F(NetworkTimeTest, OnlyAGoodReplySetsTheTime) {
  ScriptedNetwork& network = Connect();
  player.platform.settings.timeServer = "http://time.example";
  NetworkTime& time = player.Game().networkTime;
  Routines routines(core().frames);
  const auto after = [&](const HttpReply& reply) {
    // The request must have gone out before there is an answer to call, hence the first wait; the
    // second lets the routine take in the reply before the date is read.
    routines.Start(time.GetTime());
    player.Wait(0.1);
    network.answer(reply);
    player.Wait(0);
    return time.datetime;
  };

  const DateTime epoch = after({200, "0=0"});
  EXPECT_EQ(network.asked, "http://time.example/cgi-bin/gts/time5a.pr?a=1");
  // The bound of 14 hours leaves room for a local time zone's offset.
  EXPECT_LE(abs(epoch - MakeDateTime(1970, 1, 1)), std::chrono::hours(14));
  // None of these may move the date from the epoch set above. The 500 reply has a well-formed
  // body, so its status alone must rule it out, and the last number does not fit a signed 64-bit
  // integer.
  const HttpReply useless[] = {
      {}, {200, " \n"}, {200, "0"}, {200, "0=5x"}, {500, "0=5000"}, {200, "0=9999999999999999999"}};
  for (const HttpReply& reply : useless) EXPECT_EQ(after(reply), epoch) << reply.body;
  // 86400999 milliseconds are one day and 0.999 seconds; the fraction is dropped.
  EXPECT_EQ(after({200, "0=86400999\n"}), epoch + std::chrono::days(1));
}

TEST_F(NetworkTimeTest, OnlyABackendElsewhereNeedsANetwork) {
  // The fourth address begins like the loopback one but names another host.
  const std::pair<const char*, bool> servers[] = {{"", true},
                                                  {"http://127.0.0.1:8080", true},
                                                  {"http://[::1]", true},
                                                  {"http://127.0.0.1.example", false},
                                                  {"https://cloud.example", false}};
  for (const auto& [server, reachable] : servers) {
    player.platform.settings.cloudServer = server;
    EXPECT_EQ(IsNetworkReachability(core()), reachable) << server;
    EXPECT_EQ(player.Sees("当前没有联网，请您先联网后再进行操作！"), !reachable) << server;
  }
  // The last server of the list is still set, so the network alone changes the result.
  Connect();
  EXPECT_TRUE(IsNetworkReachability(core()));
}

}  // namespace
}  // namespace vantrell
