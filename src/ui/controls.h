#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/widget.h"

// The leaves of the widget tree. Handlers run for the player's input only, never when the rules
// set a value.
namespace vantrell::ui {

/// Rich text. Whatever a player typed goes through `Literal` first.
class Label : public Widget {
 public:
  Label(Widget* parent, std::string_view name, std::string text = {}, Role role = Role::kLabel);

  void SetText(std::string text) { Update(face.text, std::move(text)); }
  const std::string& Text() const { return face.text; }
};

/// A label whose letters can appear one by one.
class Typewriter : public Label {
 public:
  using Label::Label;

  /// Shows none of the text yet.
  void Begin(std::string text);
  void Reveal(double letters);
  void Finish() { Reveal(face.maximum); }
  bool IsFinished() const { return face.value >= face.maximum; }
};

/// A picture by resource name, such as "Item金疮药", framed in a rarity colour.
class Picture : public Widget {
 public:
  Picture(Widget* parent, std::string_view name) : Widget(parent, name, Role::kPicture) {}

  void SetPicture(std::string resource, std::string rarity = {});
};

class Button : public Label {
 public:
  Button(Widget* parent, std::string_view name, std::string caption = {})
      : Label(parent, name, std::move(caption), Role::kButton) {}

  /// For a button that is drawn as a picture.
  void SetPicture(std::string resource, std::string rarity = {});
  void OnTap(std::function<void()> handler) { tapped = std::move(handler); }
  /// Told when the finger goes down and when it comes up.
  void OnPress(std::function<void(bool down)> handler) { pressed = std::move(handler); }

 private:
  void Tapped() override;
  void Pressed(bool down) override;

  std::function<void()> tapped;
  std::function<void(bool)> pressed;
};

/// Hides the panel or group that it belongs to.
class CloseButton : public Button {
 public:
  explicit CloseButton(Widget* parent, std::string caption = "关闭");
};

/// A button that is on or off.
class Toggle : public Label {
 public:
  Toggle(Widget* parent, std::string_view name, std::string caption)
      : Label(parent, name, std::move(caption), Role::kButton) {}

  bool IsOn() const { return IsLit(); }
  void SetOn(bool on) { SetLit(on); }
  void OnChange(std::function<void()> handler) { changed = std::move(handler); }

 private:
  void Tapped() override;

  std::function<void()> changed;
};

/// One line of plain text to type.
class Input : public Widget {
 public:
  Input(Widget* parent, std::string_view name) : Widget(parent, name, Role::kInput) {}

  const std::string& Text() const { return face.text; }
  void SetText(std::string text) { Update(face.text, std::move(text)); }
  void OnChange(std::function<void()> handler) { changed = std::move(handler); }

 private:
  void Typed(const std::string& text) override;

  std::function<void()> changed;
};

/// A value between two bounds that only the rules move: a bar, a marker on a track.
class Gauge : public Label {
 public:
  Gauge(Widget* parent, std::string_view name, Role role = Role::kGauge)
      : Label(parent, name, {}, role) {}

  void SetRange(double minimum, double maximum);
  /// Kept within the range.
  void SetValue(double value);
  double Value() const { return face.value; }
  double Maximum() const { return face.maximum; }
};

/// A whole number that the player slides between two bounds.
class Slider : public Gauge {
 public:
  Slider(Widget* parent, std::string_view name) : Slider(parent, name, Role::kSlider) {}

  int Value() const;
  void OnChange(std::function<void()> handler) { changed = std::move(handler); }

 protected:
  Slider(Widget* parent, std::string_view name, Role role) : Gauge(parent, name, role) {}

 private:
  void Moved(double value) override;

  std::function<void()> changed;
};

/// One of several options; its value is the chosen option's index.
class Choice : public Slider {
 public:
  Choice(Widget* parent, std::string_view name, std::vector<std::string> options = {});

  void SetOptions(std::vector<std::string> options);
  /// The chosen option's text; empty when there are no options.
  std::string Chosen() const;
};

}  // namespace vantrell::ui
