#pragma once

#include "support/game_test.h"
#include "support/simulated_network.h"
#include "support/test_server.h"

namespace vantrell {

/// Somebody else, on a device of their own, at home in a new game on that server.
struct OtherPlayer {
  explicit OtherPlayer(TestServer& server) : network(player.GoOnline(server.Address())) {
    player.platform.clock.Set(MakeDateTime(2026, 3, 5, 12));
    StartNewGame(player);
  }

  TempFolder data;
  Player player{{.dataFolder = data.path, .seed = 2}, Player::Mode::kDirect};
  SimulatedNetwork& network;
};

/// A player at home in a new game whose backend is a real server. Nobody is signed in.
class OnlineTest : public GameTest {
 protected:
  using GameTest::GameTest;

  TestServer server;
  SimulatedNetwork& network = player.GoOnline(server.Address());
};

}  // namespace vantrell
