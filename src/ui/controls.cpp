/*
 * Keeps what the leaf widgets show and turns the player's input into new values and handler calls.
 * Setters write to `face` through `Update`, which reports only real changes. Input arrives in
 * `Tapped`, `Pressed`, `Typed` and `Moved`; where one of these changes a value, it stores it
 * first, so that the handler reads the new one.
 */
#include "ui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell::ui {
namespace {

// Takes a copy, because a handler may replace itself.
template <class... Args>
void Call(std::function<void(Args...)> handler, Args... args) {
  if (handler) handler(args...);
}

}  // namespace

Label::Label(Widget* parent, std::string_view name, std::string text, Role role)
    : Widget(parent, name, role) {
  face.text = std::move(text);
}

void Typewriter::Begin(std::string text) {
  // Tags don't count as letters. The text goes last, so that no observer hears of it while the old
  // progress still stands.
  Update<double>(face.maximum, Length(PlainText(text)));
  Update(face.value, 0.0);
  SetText(std::move(text));
}

void Typewriter::Reveal(double letters) {
  Update(face.value, std::min(face.value + letters, face.maximum));
}

void Picture::SetPicture(std::string resource, std::string rarity) {
  Update(face.picture, std::move(resource));
  Update(face.rarity, std::move(rarity));
}

void Button::SetPicture(std::string resource, std::string rarity) {
  Update(face.picture, std::move(resource));
  Update(face.rarity, std::move(rarity));
}

void Button::Tapped() { Call(tapped); }

void Button::Pressed(bool down) { Call(pressed, down); }

CloseButton::CloseButton(Widget* parent, std::string caption)
    : Button(parent, "close", std::move(caption)) {
  OnTap([parent] { parent->Hide(); });
}

void Toggle::Tapped() {
  SetOn(!IsOn());
  Call(changed);
}

void Input::Typed(const std::string& text) {
  SetText(text);
  Call(changed);
}

void Gauge::SetRange(double minimum, double maximum) {
  Update(face.minimum, minimum);
  Update(face.maximum, std::max(minimum, maximum));
  // Clamps the old value anew: 8 becomes 5 when the maximum drops to 5.
  SetValue(face.value);
}

void Gauge::SetValue(double value) {
  // `std::clamp` would let NaN through, so it counts as 0 first.
  Update(face.value, std::clamp(std::isnan(value) ? 0 : value, face.minimum, face.maximum));
}

int Slider::Value() const { return Truncate(face.value); }

void Slider::Moved(double value) {
  const double before = face.value;
  SetValue(std::round(value));
  // Compared after rounding and clamping: a move from 3 to 3.4 ends at 3 and calls nobody.
  if (face.value != before) Call(changed);
}

Choice::Choice(Widget* parent, std::string_view name, std::vector<std::string> options)
    : Slider(parent, name, Role::kChoice) {
  SetOptions(std::move(options));
}

void Choice::SetOptions(std::vector<std::string> options) {
  Update(face.options, std::move(options));
  // No options ask for 0 to -1, which `SetRange` turns into 0 to 0.
  SetRange(0, static_cast<double>(face.options.size()) - 1);
}

std::string Choice::Chosen() const { return face.options.empty() ? "" : face.options[Value()]; }

}  // namespace vantrell::ui
