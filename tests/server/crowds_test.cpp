#include <atomic>
#include <deque>

#include "server_test.h"
#include "support/flood.h"

namespace vantrell {
namespace {

using ::testing::Pair;

/// Sends each request on a line of its own at once, and counts the answers' statuses.
std::map<int, int> AllAtOnce(TestServer& server, const std::vector<std::string>& from,
                             const std::string& path, const std::vector<std::string>& bodies) {
  std::deque<HttpLine> lines;
  for (std::size_t i = 0; i < from.size(); ++i)
    lines.emplace_back(server.Address(), from[i].c_str()).Send(path, bodies[i]);
  std::map<int, int> statuses;
  for (HttpLine& line : lines) ++statuses[line.Receive().status];
  return statuses;
}

std::string SignUpOf(const std::string& name) {
  return wire::Write(Request{.row = {{"username", name},
                                     {"password", HttpLine::kPassword},
                                     {"email", name + "@example.org"}}});
}

/// Of loopback, the `n`th address, each in a network (an IPv4 /24) of its own.
std::string OwnNetwork(int first, int n) {
  return fmt::format("127.{}.{}.1", first + n / 250, n % 250);
}

class ServerCrowdsTest : public ServerTest {
 protected:
  /// Sign-ups under names of their own, which take hashing.
  Flood::Ask SignUps() {
    return [this] {
      return std::pair{std::string("/api/signup"), SignUpOf(fmt::format("s{}", ++made))};
    };
  }

  std::atomic<int> made = 0;
};

// A crowd of addresses in one provider's network is one caller in the turns, so a sign-up from
// elsewhere waits for one of theirs at most, not one of each address's.
TEST_F(ServerCrowdsTest, ASignUpWaitsForOneOfANetworksCrowd) {
  Flood flood(
      server, 80, [](int i) { return fmt::format("127.0.7.{}", 1 + i / 2); }, SignUps());
  std::vector<int> meanwhile;
  for (int i = 0; i < 7; ++i) {
    HttpLine player(server.Address(), OwnNetwork(200, i).c_str());
    const int before = flood.Answered(200);
    EXPECT_EQ(player.Ask("/api/signup", SignUpOf(fmt::format("player{}", i))).status, 200);
    meanwhile.push_back(flood.Answered(200) - before);
  }
  // By its addresses' turns, it would be nearly one of each, on each instance.
  std::ranges::sort(meanwhile);
  EXPECT_LT(meanwhile[meanwhile.size() / 2], 6) << testing::PrintToString(meanwhile);
}

// Strangers spread over many networks, who fill the sign-ups' queue, take no place of a player's
// who comes new: each takes the place of a stranger's, and keeps it.
TEST_F(ServerCrowdsTest, SignUpsFromElsewhereFindAPlaceBesideAFloodFromManyNetworks) {
  Flood flood(
      server, 1200, [](int i) { return OwnNetwork(10, i / 2); }, SignUps());
  ASSERT_TRUE(flood.Filled());
  std::vector<std::string> from;
  std::vector<std::string> bodies;
  for (int i = 0; i < 20; ++i) {
    from.push_back(OwnNetwork(200, i));
    bodies.push_back(SignUpOf(fmt::format("player{}", i)));
  }
  EXPECT_THAT(AllAtOnce(server, from, "/api/signup", bodies), ElementsAre(Pair(200, 20)));
}

// Strangers on 16 connections from each of 24 networks fill the resets' queue with requests for
// addresses that nobody has; owners who ask from where they signed in are still mailed.
TEST_F(ServerCrowdsTest, OwnersAreMailedBesideAFloodOfResets) {
  constexpr int kOwners = 12;
  std::vector<std::string> from;
  std::vector<std::string> bodies;
  for (int i = 0; i < kOwners; ++i) {
    from.push_back(OwnNetwork(200, i));
    HttpLine(server.Address(), from.back().c_str()).Join(fmt::format("owner{}", i));
    bodies.push_back(
        wire::Write(Request{.row = {{"email", fmt::format("owner{}@example.org", i)}}}));
  }
  // As many for each instance.
  const int instances = std::getenv("VANTRELL_POSTGRES") ? 2 : 1;
  Flood flood(
      server, instances * 24 * 16, [](int i) { return OwnNetwork(10, i / 16); },
      [this] {
        return std::pair{
            std::string("/api/reset"),
            wire::Write(Request{.row = {{"email", fmt::format("nobody{}@example.org", ++made)}}})};
      });
  ASSERT_TRUE(flood.Filled());
  EXPECT_THAT(AllAtOnce(server, from, "/api/reset", bodies), ElementsAre(Pair(200, kOwners)));
  for (int i = 0; i < kOwners; ++i) EXPECT_THAT(server.TakeMail(), Shows("To: owner"));
}

}  // namespace
}  // namespace vantrell
