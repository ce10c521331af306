#include "server/market.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <tuple>

#include "platform/numbers.h"

namespace vantrell::server {
namespace {

/// What the database keeps of each seller at each address.
struct Seller {
  std::string address;
  std::string account;
  int listings = 0;
  long long newest = 0;  // the id of the seller's newest listing there
};

/// A listing with its place in the market.
struct Found {
  long long id = 0;
  int ofSeller = 0;   // the seller's newest is 1
  int ofAddress = 0;  // the address's first turn is 1
};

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

std::vector<Seller> Sellers(Database& database) {
  std::vector<Seller> sellers;
  for (Cells& cells :
       database.Select(4, "SELECT address, account, listings, newest FROM market_sellers")) {
    sellers.push_back({std::move(*cells[0]), std::move(*cells[1]), ParseInt(*cells[2]).value_or(0),
                       std::stoll(*cells[3])});
  }
  std::ranges::sort(sellers, {},
                    [](const Seller& seller) { return std::tie(seller.address, seller.account); });
  return sellers;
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

Cells MarketShows(Database& database, int limit) {
  if (limit <= 0) return {};
  const std::vector<Seller> sellers = Sellers(database);
  std::vector<std::pair<std::size_t, std::size_t>> addresses;  // each one's sellers
  std::vector<int> ofAddresses;
  for (std::size_t begin = 0, end = 0; begin < sellers.size(); begin = end) {
    int listings = 0;
    for (end = begin; end < sellers.size() && sellers[end].address == sellers[begin].address; ++end)
      listings += sellers[end].listings;
    addresses.emplace_back(begin, end);
    ofAddresses.push_back(listings);
  }

  // Only the turns that the market may reach are read: an address takes at most as many as
  // the rounds that fill the market, and each of its sellers as many as fill those.
  const int rounds = Rounds(ofAddresses, limit);
  std::vector<Found> found;
  for (std::size_t a = 0; a < addresses.size(); ++a) {
    const auto [begin, end] = addresses[a];
    std::vector<int> ofSellers;
    for (std::size_t s = begin; s < end; ++s) ofSellers.push_back(sellers[s].listings);
    const int turns = Rounds(ofSellers, std::min(ofAddresses[a], rounds));
    const std::size_t first = found.size();
    for (std::size_t s = begin; s < end; ++s) {
      for (int turn = 1; const long long id :
                         Newest(database, sellers[s], std::min(sellers[s].listings, turns))) {
        found.push_back({id, turn++});
      }
    }
    // Within the address, its sellers' newest first, then their second newest, and so on,
    // newest first within each round.
    const std::span<Found> own(found.begin() + first, found.end());
    std::ranges::sort(own, [](const Found& x, const Found& y) {
      return x.ofSeller != y.ofSeller ? x.ofSeller < y.ofSeller : x.id > y.id;
    });
    for (int place = 1; Found & listing : own) listing.ofAddress = place++;
  }

  const auto shown = std::min<std::ptrdiff_t>(limit, std::ssize(found));
  std::ranges::partial_sort(found, found.begin() + shown, [](const Found& x, const Found& y) {
    return x.ofAddress != y.ofAddress ? x.ofAddress < y.ofAddress : x.id > y.id;
  });
  found.resize(shown);
  std::ranges::sort(found, std::greater{}, &Found::id);
  Cells ids;
  for (const Found& listing : found) ids.push_back(std::to_string(listing.id));
  return ids;
}

}  // namespace vantrell::server
