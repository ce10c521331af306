/*
 * Keeps the serials that QML's views know in step with the observed ui::RowList, and tells the
 * views of each difference. Refresh compares the known serials with the current ones, removes or
 * replaces old rows, then appends new ones. Until the next Refresh the views work from the old
 * serials, and data asks the bridge for an adapter only when a row is wanted.
 */
#include "app/row_model.h"

#include <algorithm>

#include "app/bridge.h"
#include "app/widget_adapter.h"

namespace vantrell {

RowModel::RowModel(Bridge& bridge, WidgetAdapter& list)
    : QAbstractListModel(&list), bridge(bridge), list(list), serials(CurrentSerials()) {}

void RowModel::Refresh() {
  const std::vector<long> current = CurrentSerials();
  // Serials ascend, so a first one above the last known means that no old row is left.
  const bool rebuilt = !current.empty() && !serials.empty() && current.front() > serials.back();

  if (rebuilt) {
    // The new rows take the places of the old, so a view keeps its delegates and its position.
    const int kept = static_cast<int>(std::min(current.size(), serials.size()));
    std::copy_n(current.begin(), kept, serials.begin());
    RemoveRange(kept, rowCount({}) - 1);
    Q_EMIT dataChanged(index(0), index(kept - 1));
  } else {
    for (int last = rowCount({}) - 1; last >= 0; --last) {
      // With 3 4 5 6 known and 3 6 7 current, the run of 4 and 5 goes in one step as rows 1 to 2.
      // Working from the back keeps the lower indices valid.
      int first = last + 1;
      while (first > 0 && !std::ranges::binary_search(current, serials[first - 1])) --first;
      RemoveRange(first, last);
      last = std::min(last, first);
    }
  }

  if (current.size() > serials.size()) {
    beginInsertRows({}, rowCount({}), static_cast<int>(current.size()) - 1);
    serials = current;
    endInsertRows();
  }
}

int RowModel::rowCount(const QModelIndex&) const { return static_cast<int>(serials.size()); }

QVariant RowModel::data(const QModelIndex& index, int) const {
  if (!List() || List()->Count() == 0) return {};
  // The row may have gone since the last Refresh, hence the nearest one instead of an exact match.
  return QVariant::fromValue(bridge.Adapt(List()->Nearest(serials[index.row()])));
}

const ui::RowList* RowModel::List() const {
  return static_cast<const ui::RowList*>(list.Observed());
}

std::vector<long> RowModel::CurrentSerials() const {
  std::vector<long> current(List()->Count());
  for (int i = 0; i < List()->Count(); ++i) current[i] = List()->Serial(i);
  return current;
}

void RowModel::RemoveRange(int first, int last) {
  if (first > last) return;
  beginRemoveRows({}, first, last);
  serials.erase(serials.begin() + first, serials.begin() + last + 1);
  endRemoveRows();
}

}  // namespace vantrell
