#pragma once

#include <QAbstractListModel>

#include <vector>

#include "ui/rows.h"

namespace vantrell {

class Bridge;
class WidgetAdapter;

/// A list's rows for a QML view, under the role "row". Only rows in view ever get an adapter.
class RowModel : public QAbstractListModel {
 public:
  RowModel(Bridge& bridge, WidgetAdapter& list);

  void Refresh();

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

 private:
  const ui::RowList* List() const;
  std::vector<long> CurrentSerials() const;
  void RemoveRange(int first, int last);

  Bridge& bridge;
  WidgetAdapter& list;
  std::vector<long> serials;  // of the rows that the views know about
};

}  // namespace vantrell
