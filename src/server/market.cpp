#include "server/market.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace vantrell::server {
namespace {

/// A listing as the walk finds it.
struct Found {
  long long id = 0;
  std::string address;
  std::string account;
};

/// Each seller's newest `most` listings, seller after seller, in the order of the index of
/// listings by address and seller. Each step is one look into that index: the next older
/// listing of the same seller, else the next seller at the same address, else the next address.
/// PostgreSQL compares the texts by their bytes there, as SQLite does, which is far quicker
/// than by the language's rules, and the order does not matter.
std::vector<Found> Walk(Database& database, int most) {
  static constexpr std::string_view kWalk = R"(
    WITH RECURSIVE walk (id, address, account, n) AS (
      SELECT * FROM (SELECT id, address, account, 1 FROM listings
                     ORDER BY address{0} DESC, account{0} DESC, id DESC LIMIT 1) AS last
      UNION ALL
      SELECT l.id, l.address, l.account,
             CASE WHEN l.address = w.address AND l.account = w.account THEN w.n + 1 ELSE 1 END
      FROM walk AS w JOIN listings AS l ON l.id = coalesce(
        (SELECT id FROM listings
         WHERE address{0} = w.address AND account{0} = w.account AND id < w.id
           AND w.n < CAST(? AS INTEGER)
         ORDER BY id DESC LIMIT 1),
        (SELECT id FROM listings WHERE address{0} = w.address AND account{0} < w.account
         ORDER BY account{0} DESC, id DESC LIMIT 1),
        (SELECT id FROM listings WHERE address{0} < w.address
         ORDER BY address{0} DESC, account{0} DESC, id DESC LIMIT 1)))
    SELECT id, address, account FROM walk)";
  const std::string sql = fmt::format(kWalk, database.IsPostgres() ? R"( COLLATE "C")" : "");
  std::vector<Found> found;
  for (Cells& cells : database.Select(3, sql, {std::to_string(most)})) {
    found.push_back({std::stoll(*cells[0]), std::move(*cells[1]), std::move(*cells[2])});
  }
  return found;
}

/// A listing's place in the market: its address's turn, and its seller's within the address.
struct Turn {
  int ofAddress = 0;
  long long id = 0;
  std::size_t seller = 0;  // which run of the walk
};

}  // namespace

Cells MarketShows(Database& database, int limit) {
  if (limit <= 0) return {};
  // A seller of whom the walk took `most` listings may have more. The share is right unless the
  // market would show all of them; then it is worked out again with more of each.
  for (int most = 2;; most *= 2) {
    std::vector<Found> found = Walk(database, most);
    // Each seller's listings together, newest first, whatever order the walk came back in.
    std::ranges::sort(found, [](const Found& a, const Found& b) {
      return std::tie(a.address, a.account, b.id) < std::tie(b.address, b.account, a.id);
    });
    std::vector<Turn> turns;
    std::vector<int> taken;  // of each seller's run
    for (std::size_t begin = 0; begin < found.size();) {
      std::size_t end = begin;
      while (end < found.size() && found[end].address == found[begin].address) ++end;
      // Within the address, the sellers' newest first, then their second newest, and so on,
      // newest first within each round.
      std::vector<std::pair<int, std::size_t>> round;  // the seller's turn, the listing
      for (std::size_t i = begin; i < end; ++i) {
        const bool sameSeller = i > begin && found[i].account == found[i - 1].account;
        round.emplace_back(sameSeller ? round.back().first + 1 : 1, i);
        if (!sameSeller) taken.push_back(0);
        turns.push_back({0, found[i].id, taken.size() - 1});
      }
      std::ranges::sort(round, [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : found[a.second].id > found[b.second].id;
      });
      for (int place = 1; const auto& [turn, i] : round) turns[i].ofAddress = place++;
      begin = end;
    }
    const auto shown = std::min<std::ptrdiff_t>(limit, std::ssize(turns));
    std::ranges::partial_sort(turns, turns.begin() + shown, [](const Turn& a, const Turn& b) {
      return a.ofAddress != b.ofAddress ? a.ofAddress < b.ofAddress : a.id > b.id;
    });
    turns.resize(shown);
    for (const Turn& turn : turns) ++taken[turn.seller];
    if (std::ranges::any_of(taken, [&](int count) { return count >= most; })) continue;
    std::ranges::sort(turns, std::greater{}, &Turn::id);
    Cells ids;
    for (const Turn& turn : turns) ids.push_back(std::to_string(turn.id));
    return ids;
  }
}

}  // namespace vantrell::server
