#pragma once

#include <memory>
#include <vector>

#include "ui/controls.h"

namespace vantrell::ui {

/// The base of a row struct: a group that `Rows` makes and owns.
struct Row : Widget {
  explicit Row(Widget* list) : Widget(list, "row") {}
};

/// A row that is tapped as a whole. It may have children of its own.
struct ButtonRow : Button {
  explicit ButtonRow(Widget* list) : Button(list, "row") {}
};

/// A row that is one text.
struct LabelRow : Label {
  explicit LabelRow(Widget* list) : Label(list, "row") {}
};

/// What all `Rows` share. A removed row leaves the tree at once but lives until the handler or
/// frame that removed it has returned, so a handler may remove its own row.
class RowList : public Widget {
 public:
  RowList(Widget* parent, std::string_view name) : Widget(parent, name, Role::kRows) {}
  ~RowList() override;

  int Count() const { return static_cast<int>(rows.size()); }
  void Clear();
  void Remove(const Widget& row);

  /// Tells the rows apart over time: each new row has a higher serial than all before it.
  long Serial(int index) const { return rows.at(index).serial; }
  /// The row with that serial or, when it has gone, a neighbour. The list must not be empty.
  Widget& Nearest(long serial) const;
  Widget& At(int index) const { return *rows.at(index).widget; }

 protected:
  void Append(std::unique_ptr<Widget> row);

 private:
  struct Entry {
    std::unique_ptr<Widget> widget;
    long serial;
  };

  void Discard(std::unique_ptr<Widget> row);

  std::vector<Entry> rows;
  long nextSerial = 0;
};

/// A list of rows of one type, which is constructed from the list.
template <class RowType>
class Rows : public RowList {
 public:
  using RowList::RowList;

  RowType& Add() {
    Append(std::make_unique<RowType>(this));
    return (*this)[Count() - 1];
  }
  RowType& operator[](int index) const { return static_cast<RowType&>(At(index)); }
};

/// Lines of text, the newest last.
class Log : public Rows<LabelRow> {
 public:
  Log(Widget* parent, std::string_view name, int capacity = 200)
      : Rows(parent, name), capacity(capacity) {}

  /// Drops the oldest line once there are more than the capacity.
  void Write(std::string line);

 private:
  int capacity;
};

/// A column or bar of plain buttons.
class Buttons : public Rows<ButtonRow> {
 public:
  using Rows::Rows;

  ButtonRow& Add(std::string caption, std::function<void()> handler);
};

}  // namespace vantrell::ui
