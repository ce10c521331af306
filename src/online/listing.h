#pragma once

#include "core/records.h"
#include "online/cloud_rows.h"

namespace vantrell {

/// A piece that is up for auction. Its requirements do not travel with it.
struct Listing {
  std::string id;
  std::string seller;
  std::string num;  // the price, as the seller typed it
  int price = 0;
  Equip piece;
};

TradeTable WriteListing(const Equip& piece, std::string seller, std::string price);
/// Empty for a row that does not describe a piece which the game could hold.
std::optional<Listing> ReadListing(const TradeTable& row);

}  // namespace vantrell
