#include <algorithm>
#include <atomic>
#include <thread>

#include "server_test.h"

namespace vantrell {
namespace {

/// A stranger who asks for the market as fast as the server answers, on 64 connections at once.
class Flood {
 public:
  static constexpr int kConnections = 64;

  /// `from` gives each connection's address of loopback.
  Flood(const std::string& address, const std::string& token,
        const std::function<std::string(int)>& from) {
    for (int i = 0; i < kConnections; ++i) {
      threads.emplace_back([this, address, token, source = from(i)](const std::stop_token& stop) {
        HttpLine line(address, source.c_str());
        line.token = token;
        const std::string query = wire::Write(Request{.table = "TradeTable"});
        while (!stop.stop_requested()) {
          const int status = line.Ask("/api/query", query).status;
          ++(status == 200 ? answered : refused);
        }
      });
    }
    while (answered < 2 * kConnections) std::this_thread::yield();
  }

  std::atomic<int> answered = 0;
  std::atomic<int> refused = 0;

 private:
  std::vector<std::jthread> threads;  // last, so that they end before the counts
};

class ServerSharesTest : public ServerTest {
 protected:
  ServerSharesTest() {
    stranger.Join("eve");
    for (int i = 0; i < 100; ++i) Create(stranger, "TradeTable", kListing);
  }

  const std::string address = server.Address();
  HttpLine stranger{address, "127.0.0.9"};
};

// Each call waits in the turn of its address, and counts in its account's share too: a stranger
// with many connections, from one address or from many, is served in turn with another player,
// who does not wait behind them. So of the flood's calls, only a few are answered while one of
// the other player's is under way.
TEST_F(ServerSharesTest, AStrangersFloodOfQueriesDoesNotHoldUpAnotherPlayersReads) {
  const Request reads[] = {
      {.table = "MyGameTable", .descending = "num", .limit = 30},
      {.table = "EmailTable", .where = {{"account", "ann"}}},
      {.table = "TradeTable"},
  };
  const std::pair<const char*, std::function<std::string(int)>> floods[] = {
      {"from one address", [](int) { return "127.0.0.9"; }},
      {"from an address each", [](int i) { return fmt::format("127.0.1.{}", i); }},
  };
  HttpLine player(address);
  player.token = ann.token;
  for (const auto& [name, from] : floods) {
    Flood flood(address, stranger.token, from);
    for (const Request& read : reads) {
      std::vector<int> meanwhile;
      for (int i = 0; i < 9; ++i) {
        const int before = flood.answered;
        player.Call("query", read);
        meanwhile.push_back(flood.answered - before);
      }
      // Behind everything that the stranger had waiting, it would be nearly all of their calls.
      std::ranges::sort(meanwhile);
      EXPECT_LT(meanwhile[meanwhile.size() / 2], Flood::kConnections / 3) << name << read.table;
    }
    EXPECT_EQ(flood.refused, 0) << name;
  }
}

}  // namespace
}  // namespace vantrell
