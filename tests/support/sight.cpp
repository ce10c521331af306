/*
 * Reads the widget tree as text and leaves out hidden branches. TextsIn gathers what a player
 * could read, by way of ForShown and TextOf, while Outline has Describe write the names and states
 * of widgets too.
 */
#include "support/sight.h"

#include <fmt/format.h>

#include "platform/text.h"
#include "ui/controls.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

void Describe(const ui::Widget& widget, int depth, std::string& out) {
  const ui::Face& face = widget.Looks();
  if (!face.shown) return;
  // Escaped so that a line break in the text does not split the widget's line in the outline.
  const std::string text = ReplaceAll(TextOf(widget), "\n", "\\n");
  // Pads an empty string to twice the depth: at depth 2, four spaces.
  out += fmt::format("{:{}}{}", "", 2 * depth, widget.Name());
  if (widget.Kind() == ui::Role::kButton) {
    out += fmt::format(" [{}]", text);
  } else if (!text.empty()) {
    out += ": " + text;
  }
  if (!face.picture.empty()) out += fmt::format(" <{}>", face.picture);
  if (!face.options.empty())
    out += ui::PlainText(fmt::format(" of {}", fmt::join(face.options, " | ")));
  if (widget.Kind() == ui::Role::kSlider) out += fmt::format(" {} of {}", face.value, face.maximum);
  if (face.lit) out += " (lit)";
  if (!face.enabled) out += " (disabled)";
  out += '\n';
  for (const ui::Widget* child : widget.Children()) Describe(*child, depth + 1, out);
}

}  // namespace

void ForShown(ui::Widget& widget, const std::function<void(ui::Widget&)>& visit) {
  // A hidden widget ends the descent, whatever its children say of themselves.
  if (!widget.Looks().shown) return;
  visit(widget);
  for (ui::Widget* child : widget.Children()) ForShown(*child, visit);
}

std::string TextOf(const ui::Widget& widget) {
  switch (widget.Kind()) {
    // Input text is returned as it stands, so tags typed into it stay visible.
    case ui::Role::kInput: return widget.Looks().text;
    case ui::Role::kChoice: return ui::PlainText(static_cast<const ui::Choice&>(widget).Chosen());
    default: return ui::PlainText(widget.Looks().text);
  }
}

std::string TextsIn(ui::Widget& widget) {
  std::string texts;
  ForShown(widget, [&](const ui::Widget& shown) {
    if (const std::string text = TextOf(shown); !text.empty()) texts += text + '\n';
  });
  return texts;
}

std::string Outline(const ui::Screen& screen) {
  std::string out;
  for (const ui::Panel* panel : screen.Panels()) Describe(*panel, 0, out);
  return out;
}

}  // namespace vantrell
