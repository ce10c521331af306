#include "server/market.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <unordered_map>

#include "platform/numbers.h"
#include "server/peers.h"

namespace vantrell::server {
namespace {

/// What the database keeps of each seller at each address, with the address's network.
struct Seller {
  std::string network;
  std::string address;
  std::string account;
  int listings = 0;
  long long newest = 0;  // the id of the seller's newest listing there
};

/// What the market is shared by, the widest first. Each seller is one account at one address.
constexpr std::string Seller::*kLevels[] = {&Seller::network, &Seller::address, &Seller::account};

/// The fewest rounds in which so many shares, taking one each a round, give `wanted`; or all of
/// them, when they hold fewer.
int Rounds(std::span<const int> shares, int wanted) {
  const auto given = [&](int rounds) {
    long long sum = 0;
    for (const int share : shares) sum += std::min(share, rounds);
    return sum;
  };
  int least = 0;
  int most = shares.empty() ? 0 : std::ranges::max(shares);
  while (least < most) {
    const int middle = least + (most - least) / 2;
    if (given(middle) >= wanted) {
      most = middle;
    } else {
      least = middle + 1;
    }
  }
  return least;
}

/// Draws the first `count` of `items`, each from all those not drawn yet.
template <class T>
void Draw(std::vector<T>& items, std::size_t count, Draws& draws) {
  const int size = static_cast<int>(items.size());
  for (int i = 0; i < std::min(static_cast<int>(count), size); ++i)
    std::swap(items[i], items[draws.Range(i, size)]);
}

/// In the order of their levels. Listings stored before they kept their address have none, and
/// count as one network of their own.
std::vector<Seller> Sellers(Database& database) {
  std::vector<Seller> sellers;
  for (Cells& cells :
       database.Select(4, "SELECT address, account, listings, newest FROM market_sellers")) {
    sellers.push_back({.address = std::move(*cells[0]),
                       .account = std::move(*cells[1]),
                       .listings = ParseInt(*cells[2]).value_or(0),
                       .newest = std::stoll(*cells[3])});
  }
  std::ranges::sort(sellers, {},
                    [](const Seller& seller) { return std::tie(seller.address, seller.account); });
  for (std::size_t i = 0; i < sellers.size(); ++i) {
    const bool again = i > 0 && sellers[i - 1].address == sellers[i].address;
    sellers[i].network = again ? sellers[i - 1].network : NetworkOf(sellers[i].address);
  }
  // An address's network mostly sorts as the address does.
  if (!std::ranges::is_sorted(sellers, {}, &Seller::network))
    std::ranges::stable_sort(sellers, {}, &Seller::network);
  return sellers;
}

/// The turns of `wanted` listings between the sellers of [begin, end), who are alike in every
/// level before `level`: for each turn, the seller who takes it. Each share of the level takes
/// one turn a round while it has listings, and its own turns go round what it holds in the same
/// way. Where the last round has room for fewer than want it, the draw chooses who take it; and
/// it puts each round in an order of its own.
std::vector<std::size_t> Turns(std::span<const Seller> sellers, std::size_t begin, std::size_t end,
                               std::size_t level, int wanted, Draws& draws) {
  if (level == std::size(kLevels)) return std::vector<std::size_t>(wanted, begin);
  struct Share {
    std::size_t begin = 0;
    std::size_t end = 0;
    int listings = 0;
    int turns = 0;
  };
  std::vector<Share> shares;
  std::vector<int> listings;
  const std::string Seller::*key = kLevels[level];
  for (std::size_t first = begin, last = begin; first < end; first = last) {
    Share& share = shares.emplace_back(Share{.begin = first});
    for (last = first; last < end && sellers[last].*key == sellers[first].*key; ++last)
      share.listings += sellers[last].listings;
    share.end = last;
    listings.push_back(share.listings);
  }

  const int rounds = Rounds(listings, wanted);
  std::vector<Share*> last;  // the shares that still have a listing for the last round
  for (Share& share : shares) {
    share.turns = std::min(share.listings, rounds - 1);
    wanted -= share.turns;
    if (share.listings >= rounds) last.push_back(&share);
  }
  Draw(last, wanted, draws);
  for (int i = 0; i < wanted; ++i) ++last[i]->turns;

  std::vector<std::vector<std::size_t>> ofShares;
  std::vector<Share*> taking;
  for (Share& share : shares) {
    if (share.turns > 0) taking.push_back(&share);
  }
  Draw(taking, taking.size(), draws);
  std::size_t turns = 0;
  for (const Share* share : taking) {
    ofShares.push_back(Turns(sellers, share->begin, share->end, level + 1, share->turns, draws));
    turns += ofShares.back().size();
  }
  std::vector<std::size_t> order;
  for (std::size_t round = 0; order.size() < turns; ++round) {
    for (const std::vector<std::size_t>& own : ofShares) {
      if (round < own.size()) order.push_back(own[round]);
    }
  }
  return order;
}

/// The seller's newest `count` listings, newest first.
std::vector<long long> Newest(Database& database, const Seller& seller, int count) {
  if (count == 1) return {seller.newest};
  // Compared by their bytes, as the index holds them on PostgreSQL too.
  const std::string sql = fmt::format(
      "SELECT id FROM listings WHERE address = ? AND account{} = ? ORDER BY id DESC LIMIT ?",
      database.IsPostgres() ? R"( COLLATE "C")" : "");
  std::vector<long long> ids;
  for (const Cells& cells :
       database.Select(1, sql, {seller.address, seller.account, std::to_string(count)})) {
    ids.push_back(std::stoll(*cells[0]));
  }
  return ids;
}

}  // namespace

Cells MarketShows(Database& database, int limit, Draws& draws) {
  const std::vector<Seller> sellers = Sellers(database);
  long long listings = 0;
  for (const Seller& seller : sellers) listings += seller.listings;
  const int wanted = static_cast<int>(std::clamp<long long>(listings, 0, std::max(limit, 0)));
  if (wanted == 0) return {};

  const std::vector<std::size_t> turns = Turns(sellers, 0, sellers.size(), 0, wanted, draws);
  // Only the listings that take a turn are read: each seller's newest, as many as their turns.
  std::map<std::size_t, int> taken;
  for (const std::size_t seller : turns) ++taken[seller];
  std::map<std::size_t, std::vector<long long>> newest;
  for (const auto& [seller, count] : taken)
    newest[seller] = Newest(database, sellers[seller], count);
  Cells ids;
  std::map<std::size_t, std::size_t> shown;
  for (const std::size_t seller : turns) {
    // A seller may have fewer now, where another connection took a listing meanwhile.
    const std::vector<long long>& own = newest[seller];
    if (const std::size_t next = shown[seller]++; next < own.size())
      ids.push_back(std::to_string(own[next]));
  }
  return ids;
}

Cells MarketShows(Database& database, int limit) {
  thread_local Draws draws;
  return MarketShows(database, limit, draws);
}

wire::Rows InTurns(wire::Rows rows, const Cells& shown) {
  std::unordered_map<std::string, std::size_t> places;
  for (std::size_t place = 0; place < shown.size(); ++place) {
    if (shown[place]) places.emplace(*shown[place], place);
  }
  std::vector<std::pair<std::size_t, wire::Row>> placed;
  for (wire::Row& row : rows) {
    const auto found = places.find(row.Text("objectId"));
    placed.emplace_back(found == places.end() ? shown.size() : found->second, std::move(row));
  }
  std::ranges::sort(placed, {}, &std::pair<std::size_t, wire::Row>::first);
  rows.clear();
  for (auto& [place, row] : placed) rows.push_back(std::move(row));
  return rows;
}

}  // namespace vantrell::server
