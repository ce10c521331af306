#pragma once

#include "ui/rows.h"
#include "ui/screen.h"

namespace vantrell {

/// One thing that has a price.
struct OfferRow : ui::Row {
  using Row::Row;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label price{this, "price"};
  ui::Button buy{this, "buy"};
};

/// A list of offers under the purse that pays for them.
struct OffersPanel : ui::Panel {
  OffersPanel(ui::Screen& screen, std::string heading, std::string advice)
      : Panel(screen, "inventory/Offers"),
        title(this, "title", std::move(heading)),
        hint(this, "hint", std::move(advice)) {}

  /// The row's picture is the caller's to set.
  OfferRow& Add(std::string name, std::string price, std::string verb, std::function<void()> buy) {
    OfferRow& row = offers.Add();
    row.title.SetText(std::move(name));
    row.price.SetText(std::move(price));
    row.buy.SetText(std::move(verb));
    row.buy.OnTap(std::move(buy));
    return row;
  }

  ui::Label title;
  ui::Label hint;
  ui::Label purse{this, "purse"};
  ui::Rows<OfferRow> offers{this, "offers"};
  ui::CloseButton close{this};
};

}  // namespace vantrell
