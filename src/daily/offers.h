#pragma once

#include "ui/rows.h"
#include "ui/screen.h"

namespace vantrell {

/// One thing to buy: a hunt, or a pack of cards.
struct OfferRow : ui::Row {
  using Row::Row;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label price{this, "price"};
  ui::Button buy{this, "buy"};
};

struct OffersPanel : ui::Panel {
  OffersPanel(ui::Screen& screen, std::string heading, std::string advice)
      : Panel(screen, "daily/Offers"),
        title(this, "title", std::move(heading)),
        hint(this, "hint", std::move(advice)) {}
  ui::Label title;
  ui::Label hint;
  ui::Label purse{this, "purse"};
  ui::Rows<OfferRow> offers{this, "offers"};
  ui::CloseButton close{this};
};

}  // namespace vantrell
