#include <algorithm>
#include <atomic>
#include <deque>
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

/// Connections that each have asked for the time once and stay open.
class Crowd {
 public:
  explicit Crowd(std::string address) : address(std::move(address)) {}

  /// Each says so, as from behind a proxy.
  std::vector<std::string> forwardedFor;

  /// Whether a new connection from `from` is answered.
  bool Open(const std::string& from) {
    HttpLine& line = lines.emplace_back(address, from.c_str());
    line.forwardedFor = forwardedFor;
    try {
      if (line.Ask("/cgi-bin/gts/time5a.pr?a=1").status == 200) return true;
    } catch (const FileError&) {  // closed as soon as it was accepted
    }
    lines.pop_back();
    return false;
  }

  /// How many of `count` new connections from `from` are answered.
  int Open(const std::string& from, int count) {
    int answered = 0;
    for (int i = 0; i < count; ++i) answered += Open(from) ? 1 : 0;
    return answered;
  }

  /// Closes one, and says whether a new one from `from` is answered once the server has seen it
  /// close.
  bool Reopen(const std::string& from) {
    lines.pop_front();
    for (int tries = 0; tries < 200; ++tries) {
      if (Open(from)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  const std::string address;
  std::deque<HttpLine> lines;
};

// An address holds 256 connections, and the addresses of a network (an IPv4 /24) 1,024 together;
// one more is closed as soon as it is accepted, and one that closes gives its place back.
TEST(ServerConnectionsTest, AnAddressAndANetworkHoldSoManyConnections) {
  TestServer server;
  Crowd crowd(server.Address());
  EXPECT_EQ(crowd.Open("127.0.3.1", 257), 256);
  EXPECT_TRUE(crowd.Reopen("127.0.3.1"));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(crowd.Open(fmt::format("127.0.4.{}", i), 256), 256);
  EXPECT_FALSE(crowd.Open("127.0.4.5"));
  EXPECT_TRUE(crowd.Open("127.0.5.1"));
}

// A connection beyond the bound is told why before it is closed, rather than closed at once, which
// a stranger would only answer with another.
TEST(ServerConnectionsTest, OneBeyondTheBoundIsRefusedAndClosed) {
  TestServer server;
  const std::string address = server.Address();  // of one instance
  Crowd crowd(address);
  ASSERT_EQ(crowd.Open("127.0.6.1", 256), 256);
  HttpLine beyond(address, "127.0.6.1");
  const HttpReply reply = beyond.Ask("/cgi-bin/gts/time5a.pr?a=1");
  EXPECT_EQ(reply.status, 429);
  EXPECT_THAT(reply.body, testing::HasSubstr("too many connections at once"));
  EXPECT_THROW(beyond.Ask("/cgi-bin/gts/time5a.pr?a=1"), FileError);
}

// Everyone's connections come through the proxy, so they are the proxy's to bound.
TEST(ServerConnectionsTest, ATrustedProxyIsNotBounded) {
  TestServer server({"--proxy", "127.0.0.2"});
  Crowd crowd(server.Address());
  crowd.forwardedFor = {"203.0.113.9"};
  EXPECT_EQ(crowd.Open("127.0.0.2", 300), 300);
  EXPECT_EQ(crowd.Open("127.0.0.3", 257), 256);
}

}  // namespace
}  // namespace vantrell
