/*
 * Keeps the shown panels in order and lets input through to the right one. Showing, hiding,
 * raising and destroying a panel all go through `Restack`, which keeps `stack` sorted by layer;
 * the binary search in `Top` depends on that. A widget gets input only while it is shown, enabled
 * and within the top panel, except that typing has a top of its own.
 */
#include "ui/screen.h"

#include <algorithm>

namespace vantrell::ui {
namespace {

bool IsLiveIn(const Widget& widget, const Panel* panel) {
  return panel && widget.IsWithin(*panel) && widget.IsShown() && widget.IsEnabled();
}

}  // namespace

Panel::Panel(Screen& screen, std::string_view name, Layer layer)
    : Widget(&screen, name, Role::kPanel), screen(screen), layer(layer) {
  face.shown = false;
}

// The stack holds bare pointers, so the screen must outlive its panels.
Panel::~Panel() { screen.Restack(*this, false); }

void Panel::SetShown(bool shown) {
  // Without this, showing a shown panel would lift it above its layer.
  if (shown == face.shown) return;
  Widget::SetShown(shown);
  screen.Restack(*this, shown);
}

void Panel::Raise() {
  Widget::SetShown(true);
  screen.Restack(*this, true);
}

void Panel::Prepare() {
  if (prepare && !face.shown) prepare();
}

Panel* Screen::Top() const {
  const auto overlays = std::ranges::lower_bound(stack, Layer::kOverlay, {}, &Panel::layer);
  // Overlays sort last, so the panel just before the first of them is the one wanted.
  return overlays == stack.begin() ? nullptr : *std::prev(overlays);
}

Panel* Screen::TopForTyping() const {
  const auto top = std::find_if(stack.rbegin(), stack.rend(), [](const Panel* panel) {
    return panel->layer != Layer::kOverlay && panel->layer != Layer::kBlocking;
  });
  return top == stack.rend() ? nullptr : *top;
}

bool Screen::CanReach(const Widget& widget) const { return IsLiveIn(widget, Top()); }

void Screen::Tap(Widget& widget) {
  if (CanReach(widget)) widget.Tapped();
}

void Screen::Press(Widget& widget, bool down) {
  // A finger comes up even when its widget has gone in the meantime.
  if (!down || CanReach(widget)) widget.Pressed(down);
}

void Screen::Type(Widget& widget, const std::string& text) {
  if (IsLiveIn(widget, TopForTyping())) widget.Typed(text);
}

void Screen::Move(Widget& widget, double value) {
  if (CanReach(widget)) widget.Moved(value);
}

void Screen::Restack(Panel& panel, bool shown) {
  std::erase(stack, &panel);
  // `upper_bound` puts the panel after its equals: raising A in scene, A, B gives scene, B, A.
  if (shown) stack.insert(std::ranges::upper_bound(stack, panel.layer, {}, &Panel::layer), &panel);
  Changed();
}

}  // namespace vantrell::ui
