#pragma once

#include <optional>
#include <string>

#include "server/accounts.h"
#include "server/database.h"
#include "wire/wire.h"

// A sale in the market pays its seller at once, by a mail of the server's; the buyer's own mail
// of that pay is then answered with it. What is not allowed throws a `wire::Refusal`.
namespace vantrell::server {

/// Keeps the purchase of the listing with that id, and mails its seller the price, `num` as the
/// listing holds it.
void PaySeller(Database& database, const Caller& buyer, const Cell& listing,
               const std::string& seller, const std::string& num);

/// A purchase's change, where it moves anything, takes exactly the listing's price, `num` as the
/// listing holds it, and one trade: a buyer who paid less would still have its seller paid in full.
void CheckPrice(const wire::Row& change, const std::string& num);

/// A player's mail is only ever the pay of a purchase of theirs: to its seller, for its price. A
/// purchase from before purchases paid by themselves is paid by storing the mail. Otherwise the
/// mail is that purchase's own, which is the answer, and nothing is stored.
std::optional<wire::Row> PayPurchase(Database& database, const Caller& caller,
                                     const wire::Row& mail);

/// The coins that a mail's attachments carry.
int MailCoins(const Cell& names, const Cell& counts);

}  // namespace vantrell::server
