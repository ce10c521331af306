/*
 * Adds, finds and removes the rows that a list owns. Rows stay in the order of their serials,
 * which `Nearest` relies on. A removed row passes through `Discard` to the screen, which keeps it
 * until `Sweep`.
 */
#include "ui/rows.h"

#include <algorithm>

#include "ui/screen.h"

namespace vantrell::ui {

// Each row searches `children` for itself as it ends; emptied first, there is nothing to search.
RowList::~RowList() { children.clear(); }

void RowList::Clear() {
  if (rows.empty()) return;
  children.clear();
  for (Entry& entry : rows) Discard(std::move(entry.widget));
  rows.clear();
  Changed();
}

void RowList::Remove(const Widget& row) {
  const auto entry = std::ranges::find(rows, &row, [](const Entry& e) { return e.widget.get(); });
  if (entry == rows.end()) return;
  Discard(std::move(entry->widget));
  rows.erase(entry);
  Changed();
}

Widget& RowList::Nearest(long serial) const {
  // The last row is left out of the search and serves all higher serials: among 3, 5 and 9, both 6
  // and 12 find 9.
  return *std::ranges::lower_bound(rows.begin(), rows.end() - 1, serial, {}, &Entry::serial)
              ->widget;
}

void RowList::Append(std::unique_ptr<Widget> row) {
  rows.push_back({std::move(row), nextSerial++});
  Changed();
}

void RowList::Discard(std::unique_ptr<Widget> row) {
  row->Leave();
  Widget* root = this;
  while (root->Parent()) root = root->Parent();
  // In a tree without a `Screen` the row ends on return.
  if (auto* screen = dynamic_cast<Screen*>(root)) screen->discarded.push_back(std::move(row));
}

void Log::Write(std::string line) {
  Add().SetText(std::move(line));
  if (Count() > capacity) Remove(At(0));
}

ButtonRow& Buttons::Add(std::string caption, std::function<void()> handler) {
  ButtonRow& button = Rows::Add();
  button.SetText(std::move(caption));
  button.OnTap(std::move(handler));
  return button;
}

}  // namespace vantrell::ui
