/*
 * Ties widgets to their parents and observers by bare pointers, and cuts each tie from whichever
 * side ends first. Whether a widget is shown or enabled is asked all the way up its parents.
 */
#include "ui/widget.h"

namespace vantrell::ui {

Observer::Observer(Widget& widget) : widget(&widget) { widget.observers.push_back(this); }

Observer::~Observer() {
  if (widget) std::erase(widget->observers, this);
}

Widget::Widget(Widget* parent, std::string_view name, Role role)
    : parent(parent), name(name), role(role) {
  if (parent) parent->children.push_back(this);
}

Widget::~Widget() {
  for (Observer* observer : observers) observer->widget = nullptr;
  // A child may end later, and its own `Leave` would then reach into a dead parent.
  for (Widget* child : children) child->parent = nullptr;
  Leave();
}

bool Widget::IsWithin(const Widget& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

bool Widget::IsShown() const { return face.shown && (!parent || parent->IsShown()); }

bool Widget::IsEnabled() const { return face.enabled && (!parent || parent->IsEnabled()); }

void Widget::Changed() {
  // `OnChanged` must not add or remove an observer of this widget, which would invalidate the
  // loop's iterators.
  for (Observer* observer : observers) observer->OnChanged();
}

void Widget::Leave() {
  if (parent) std::erase(parent->children, this);
  parent = nullptr;
}

}  // namespace vantrell::ui
