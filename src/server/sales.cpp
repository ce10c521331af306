#include "server/sales.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "server/record_changes.h"
#include "server/tables.h"

namespace vantrell::server {
namespace {

constexpr std::string_view kCoins = "武林币";

/// The states of a purchase.
enum Paid {
  kUnpaid = 0,      // stored before the purchase paid by itself: the buyer's mail pays it
  kAnswered = 1,    // paid, and the buyer's mail that pays it has been answered
  kUnanswered = 2,  // paid by the purchase itself; the buyer's mail is still to come
};

[[noreturn]] void Forbid(const char* why) { throw wire::Refusal(wire::Code::kForbidden, why); }

/// The mail that pays a seller for a purchase, as the game writes it.
wire::Row SaleMail(const std::string& buyer, const std::string& seller, const std::string& num) {
  return {{"isnew", "1"},
          {"account", seller},
          {"time", DateTimeText(Clock().Now())},
          {"title", "<color=white>装备拍卖所得</color>"},
          {"content", fmt::format("尊敬的玩家，您的装备被玩家{}购买，您获得{}武林币", buyer, num)},
          {"itemname", wire::Texts{std::string(kCoins)}},
          {"itemnum", wire::Texts{num}}};
}

/// Moves one purchase of the caller's from that seller for that price from the state `from` to
/// `to`, and gives the two cells that `returning` names of it.
std::optional<Cells> Settle(Database& database, const Cells& match, Paid from, Paid to,
                            std::string_view returning) {
  const std::string of = fmt::format(
      "FROM purchases WHERE buyer = ? AND seller = ? AND price = ? AND paid = {}", +from);
  const std::string settle = fmt::format(
      "UPDATE purchases SET paid = {} WHERE paid = {} AND listing = "
      "(SELECT listing {} ORDER BY listing LIMIT 1) RETURNING {}",
      +to, +from, of, returning);
  // Of two mails at once, the one that waited finds the state no longer that of the row that both
  // chose, and tries the next.
  for (;;) {
    if (std::vector<Cells> settled = database.Select(2, settle, match); !settled.empty())
      return std::move(settled[0]);
    if (!database.Find(fmt::format("SELECT listing {} LIMIT 1", of), match)) return std::nullopt;
  }
}

}  // namespace

void PaySeller(Database& database, const Caller& buyer, const Cell& listing,
               const std::string& seller, const std::string& num) {
  const std::string now = Timestamp();
  const Cell mail =
      Insert(database, TableNamed("EmailTable"), SaleMail(buyer.name, seller, num), now);
  database.Run(
      "INSERT INTO purchases (listing, buyer, seller, price, paid, mail, mailed) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      {listing, buyer.id, seller, std::to_string(ParseInt(num).value_or(0)),
       std::to_string(kUnanswered), mail, now});
}

void CheckPrice(const wire::Row& change, const std::string& num) {
  // The device's day, which renews the record, moves no coins.
  const wire::Row amounts = Amounts(change);
  if (std::ranges::empty(amounts)) return;
  if (std::ranges::size(amounts) != 2 || amounts.Get<int>("wulin") != -ParseInt(num).value_or(0) ||
      amounts.Get<int>("trade") != -1) {
    Forbid("that is not what the listing asks");
  }
}

std::optional<wire::Row> PayPurchase(Database& database, const Caller& caller,
                                     const wire::Row& mail) {
  const wire::Texts sums = mail.Get<wire::Texts>("itemnum").value_or(wire::Texts());
  const std::optional<int> price = sums.size() == 1 ? ParseInt(sums[0]) : std::nullopt;
  if (mail.Get<wire::Texts>("itemname") != wire::Texts{std::string(kCoins)} || !price)
    Forbid("that mail pays nothing");
  const Cells match = {caller.id, mail.Text("account"), std::to_string(*price)};
  if (Settle(database, match, kUnpaid, kAnswered, "listing, listing")) return std::nullopt;
  if (const auto own = Settle(database, match, kUnanswered, kAnswered, "mail, mailed")) {
    return wire::Row{{"objectId", *(*own)[0]}, {"createdAt", *(*own)[1]}};
  }
  Forbid("that mail pays nothing");
}

int MailCoins(const Cell& names, const Cell& counts) {
  const auto list = [](const char* key, const Cell& cell) {
    return std::get<wire::Texts>(FromCell(TableNamed("EmailTable")[key], cell.value_or("")));
  };
  const wire::Texts itemname = list("itemname", names);
  const wire::Texts itemnum = list("itemnum", counts);
  int coins = 0;
  for (std::size_t i = 0; i < std::min(itemname.size(), itemnum.size()); ++i) {
    if (itemname[i] == kCoins) coins = Sum(coins, std::max(ParseInt(itemnum[i]).value_or(0), 0));
  }
  return coins;
}

}  // namespace vantrell::server
