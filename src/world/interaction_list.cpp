/*
 * Fills a panel with tappable rows and moves one shared pop-up to whichever row was tapped. Open
 * empties the list and sets the captions, then Add appends rows. A tap either acts at once or goes
 * through ShowBox, which binds the pop-up's two buttons to that row's entry.
 */
#include "world/interaction_list.h"

#include <cmath>

namespace vantrell {
namespace {

// From the pointer to the pop-up: downwards, and towards the middle of the screen.
constexpr ui::Screen::Point kBoxOffset{300, 160};

void Place(ui::Gauge& coordinate, float value) {
  coordinate.Hide();  // it is read, not drawn
  coordinate.SetRange(value, value);
  coordinate.SetValue(value);
}

}  // namespace

InteractionList::InteractionList(ui::Screen& screen)
    : screen(screen), panel(screen, "world/InteractionList") {}

void InteractionList::Open(std::string title, std::string heading, std::string action) {
  HideBox();
  panel.title.SetText(std::move(title));
  panel.heading.SetShown(!heading.empty());
  panel.heading.SetText(std::move(heading));
  panel.Box.act.SetText(std::move(action));
  panel.rows.Clear();
  // Asked before Show, because afterwards the panel would already count as shown.
  if (!panel.IsShown()) panel.rows.Replay();
  panel.Show();
}

void InteractionList::Add(Entry entry) {
  GoodsRow& row = panel.rows.Add();
  row.icon.SetPicture(entry.picture, entry.rarity);
  row.title.SetText(entry.title);
  row.price.Hide();
  row.detail.SetText(entry.count);
  if (entry.atOnce) return row.OnTap(std::move(entry.act));
  row.OnTap([this, &row, entry = std::move(entry)] { ShowBox(row, entry); });
}

void InteractionList::HideBox() {
  panel.Box.Hide();
  for (int i = 0; i < panel.rows.Count(); ++i) panel.rows[i].SetLit(false);
}

void InteractionList::ShowBox(GoodsRow& row, const Entry& entry) {
  HideBox();
  row.SetLit(true);
  // The side comes from where the tap landed, the position from the pointer. After a tap in the
  // left half with the pointer at x 200, the box goes to 500.
  const bool onTheLeft = std::lround(screen.tapped.x) <= ui::Screen::kWidth / 2;
  Place(panel.Box.x, screen.pointer.x + (onTheLeft ? kBoxOffset.x : -kBoxOffset.x));
  Place(panel.Box.y, screen.pointer.y - kBoxOffset.y);
  panel.Box.view.OnTap(entry.view);
  panel.Box.act.OnTap([this, act = entry.act] {
    HideBox();
    act();
  });
  panel.Box.Show();
}

}  // namespace vantrell
