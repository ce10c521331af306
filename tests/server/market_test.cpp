#include "server/market.h"

#include <set>

#include "platform/draws.h"
#include "server_test.h"

namespace vantrell {
namespace {

using ::testing::Pair;

/// Behind a proxy in front, whose X-Forwarded-For may name any address.
class ServerMarketTest : public ServerTest {
 protected:
  ServerMarketTest() : ServerTest({"--proxy", kProxy}) {}

  /// Each of `crowd` lists `kListing`, as fast as the server answers.
  void List(std::deque<HttpLine>& crowd) {
    const std::string list = wire::Write(Request{.table = "TradeTable", .row = kListing});
    for (std::size_t begin = 0; begin < crowd.size(); begin += 500) {
      const std::size_t end = std::min(crowd.size(), begin + 500);
      for (std::size_t i = begin; i < end; ++i) crowd[i].Send("/api/create", list);
      for (std::size_t i = begin; i < end; ++i) ASSERT_TRUE(crowd[i].Receive().IsGood());
    }
  }

  /// The sellers of a market of 500, in the order shown.
  std::vector<std::string> Market() {
    std::vector<std::string> sellers;
    for (const Row& row : ann.Call("query", {.table = "TradeTable", .limit = 500}))
      sellers.push_back(row.Text("account"));
    EXPECT_THAT(sellers, SizeIs(500));
    return sellers;
  }

  static bool IsHonest(const std::string& seller) { return seller.starts_with("honest"); }

  /// One piece each, from an address of a network of their own, before any stranger came.
  std::deque<HttpLine> honest = Crowd(
      "honest", 50, [](int i) { return fmt::format("198.51.{}.7", i); }, true);
};

// What one rented server hands out: 1,000 IPv6 addresses of one /48, and 1,000 IPv4 ones of
// four /24s, one account each, all listing after the honest sellers.
TEST_F(ServerMarketTest, OneProvidersAddressesShareTheTurnsOfItsNetworks) {
  List(honest);
  std::deque<HttpLine> stranger = Crowd(
      "stranger", 2000,
      [](int i) {
        return i < 1000 ? fmt::format("2001:db8:77:{:x}::1", i)
                        : fmt::format("100.64.{}.{}", i % 4, i / 4 % 250 + 1);
      },
      true);
  List(stranger);

  std::set<std::string> strangersShown;
  for (int query = 0; query < 20; ++query) {
    const std::vector<std::string> market = Market();
    // 55 networks take their first turns first: the 50 honest ones and the stranger's 5.
    EXPECT_EQ(std::count_if(market.begin(), market.begin() + 55, IsHonest), 50) << query;
    for (const std::string& seller : market) {
      if (!IsHonest(seller)) strangersShown.insert(seller);
    }
  }
  // Each of the stranger's networks shows 90 of its addresses' listings, drawn anew each time.
  EXPECT_GT(strangersShown.size(), 1000);
}

// 2,000 accounts from 2,000 networks list after the honest sellers, and 600 of them again.
TEST_F(ServerMarketTest, ListingLastWinsNothing) {
  List(honest);
  std::deque<HttpLine> stranger = Crowd(
      "stranger", 2000, [](int i) { return fmt::format("10.{}.{}.1", i / 250, i % 250); }, true);
  List(stranger);
  const auto honestShown = [&] {
    std::set<std::string> shown;
    for (int query = 0; query < 20; ++query) {
      const std::vector<std::string> market = Market();
      EXPECT_THAT(std::set(market.begin(), market.end()), SizeIs(500)) << "one a network";
      std::ranges::copy_if(market, std::inserter(shown, shown.end()), IsHonest);
    }
    return shown.size();
  };
  EXPECT_GE(honestShown(), 45);
  stranger.erase(stranger.begin() + 600, stranger.end());
  List(stranger);
  EXPECT_GE(honestShown(), 45);

  // The draw is the market's only chance: a seed repeats it, and a market differs from the next.
  server::Database database(server.database);
  Draws draws(29);
  const server::Cells first = server::MarketShows(database, 500, draws);
  EXPECT_NE(server::MarketShows(database, 500, draws), first);
  Draws again(29);
  EXPECT_EQ(server::MarketShows(database, 500, again), first);
}

// Listings stored before listings kept their address have none, and take one network's turns.
TEST_F(ServerMarketTest, ListingsFromBeforeAddressesShareOneNetwork) {
  List(honest);
  Sql(R"(WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99)
         INSERT INTO listings ("createdAt", "updatedAt", account, num, kind, content, address)
         SELECT "createdAt", "updatedAt", 'before' || (i % 4), num, kind, content, '' FROM listings, n
         WHERE account = 'honest0' RETURNING id)");
  std::map<std::string, int> shown;
  for (const Row& row : ann.Call("query", {.table = "TradeTable", .limit = 60}))
    ++shown[row.Text("account").substr(0, 6)];
  EXPECT_THAT(shown, ElementsAre(Pair("before", 10), Pair("honest", 50)));
}

}  // namespace
}  // namespace vantrell
