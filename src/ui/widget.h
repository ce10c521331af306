#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrell::ui {

/// All that a widget shows. Each kind of widget fills the members it needs; the window draws from
/// this alone, which is why one adapter serves every widget.
struct Face {
  std::string text;     // rich text, except in an input
  std::string picture;  // a resource name
  std::string rarity;   // the colour word of a frame
  double value = 0;
  double minimum = 0;
  double maximum = 0;
  std::vector<std::string> options;
  bool shown = true;
  bool enabled = true;
  bool lit = false;  // chosen, switched on, or otherwise standing out
  int replays = 0;
};

enum class Role {
  kGroup,
  kPanel,
  kLabel,
  kPicture,
  kGauge,
  kRows,
  kButton,
  kInput,
  kSlider,
  kChoice
};

class Widget;

/// Whatever draws a widget. Either side may end first.
class Observer {
 public:
  explicit Observer(Widget& widget);
  Observer(const Observer&) = delete;
  virtual ~Observer();

  /// Null once the widget has ended.
  Widget* Observed() const { return widget; }

 private:
  friend class Widget;
  /// Called in the middle of the rules' work: take note, and look later.
  virtual void OnChanged() = 0;

  Widget* widget;
};

/// A node of the tree that the rules write to and the window draws. By itself it is a group.
///
/// A widget does not own its children: they are members of some struct, and join their parent for
/// as long as they live.
class Widget {
 public:
  /// `name` is what QML and the test player call it; it must be a literal.
  Widget(Widget* parent, std::string_view name, Role role = Role::kGroup);
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget();

  std::string_view Name() const { return name; }
  Role Kind() const { return role; }
  Widget* Parent() const { return parent; }
  const std::vector<Widget*>& Children() const { return children; }
  const Face& Looks() const { return face; }
  bool IsWithin(const Widget& ancestor) const;

  virtual void SetShown(bool shown) { Update(face.shown, shown); }
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  /// Shown, and so are all its parents.
  bool IsShown() const;

  /// A disabled widget is drawn faintly, and neither it nor its children take input.
  void SetEnabled(bool enabled) { Update(face.enabled, enabled); }
  bool IsEnabled() const;

  void SetLit(bool lit) { Update(face.lit, lit); }
  bool IsLit() const { return face.lit; }

  /// Starts the widget's appearance effect over.
  void Replay() { Update(face.replays, face.replays + 1); }

 protected:
  template <class T>
  void Update(T& member, T value) {
    if (member == value) return;
    member = std::move(value);
    Changed();
  }
  void Changed();

  Face face;

 private:
  friend class Observer;
  friend class RowList;
  friend class Screen;

  // The player's input. It comes only through `Screen`, which knows what can be reached.
  virtual void Tapped() {}
  virtual void Pressed(bool /*down*/) {}
  virtual void Typed(const std::string& /*text*/) {}
  virtual void Moved(double /*value*/) {}

  void Leave();

  Widget* parent;
  std::string_view name;
  Role role;
  std::vector<Widget*> children;
  std::vector<Observer*> observers;
};

}  // namespace vantrell::ui
