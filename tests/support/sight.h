#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/screen.h"

// Reading the widget tree as a player would.
namespace vantrell {

/// Visits a widget and all below it that are shown, in order.
void ForShown(ui::Widget& widget, const std::function<void(ui::Widget&)>& visit);

/// A widget's own text without tags; for a choice, the chosen option.
std::string TextOf(const ui::Widget& widget);

/// The texts in and below a widget, one to a line.
std::string TextsIn(ui::Widget& widget);

/// Every shown panel with every shown widget, as an indented outline.
std::string Outline(const ui::Screen& screen);

}  // namespace vantrell
