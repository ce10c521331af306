#pragma once

#include <QObject>
#include <QPointF>
#include <QUrl>

#include "app/markup.h"
#include "ui/widget.h"

namespace vantrell {

class Bridge;
class RowModel;

/// One widget as QML sees it, with its children as properties of their own names.
///
/// It holds a copy of the widget's face, renewed between frames. So QML never sees the rules half
/// way through their work, and may go on drawing a widget that has ended.
class WidgetAdapter : public QObject, public ui::Observer {
  Q_OBJECT
  Q_PROPERTY(QString widgetName MEMBER widgetName CONSTANT)
  Q_PROPERTY(bool shown READ Shown NOTIFY changed)
  Q_PROPERTY(bool enabled READ Enabled NOTIFY changed)
  Q_PROPERTY(bool lit READ Lit NOTIFY changed)
  Q_PROPERTY(double value READ Value NOTIFY changed)
  Q_PROPERTY(double minimum READ Minimum NOTIFY changed)
  Q_PROPERTY(double maximum READ Maximum NOTIFY changed)
  Q_PROPERTY(QString text READ Text NOTIFY textChanged)
  Q_PROPERTY(QString markup READ Html NOTIFY textChanged)
  Q_PROPERTY(bool markupSized READ HtmlSized NOTIFY textChanged)
  Q_PROPERTY(QStringList options READ Options NOTIFY optionsChanged)
  Q_PROPERTY(QUrl drawing MEMBER drawing NOTIFY pictureChanged)
  Q_PROPERTY(QString sealText MEMBER sealText NOTIFY pictureChanged)
  Q_PROPERTY(QString frameColour READ FrameColour NOTIFY pictureChanged)
  Q_PROPERTY(QObject* rowModel READ Rows CONSTANT)
  Q_PROPERTY(int rowCount READ RowCount NOTIFY changed)

 public:
  WidgetAdapter(Bridge& bridge, ui::Widget& widget);

  void Refresh();

  /// Both points are in parts of the column's width, from its lower left corner.
  Q_INVOKABLE void tap(QPointF pointer, QPointF middle);
  Q_INVOKABLE void press(bool down);
  Q_INVOKABLE void type(const QString& typed);
  Q_INVOKABLE void move(double to);

 Q_SIGNALS:
  void changed();
  void textChanged();
  void optionsChanged();
  void pictureChanged();
  void replayed();

 private:
  void OnChanged() override;
  void ReadText();
  void ReadPicture();

  bool Shown() const { return face.shown; }
  bool Enabled() const { return face.enabled; }
  bool Lit() const { return face.lit; }
  double Value() const { return face.value; }
  double Minimum() const { return face.minimum; }
  double Maximum() const { return face.maximum; }
  QString Text() const;
  QString Html() const { return markup.html; }
  bool HtmlSized() const { return markup.sized; }
  QStringList Options() const;
  QString FrameColour() const;
  QObject* Rows() const;
  int RowCount() const;

  Bridge& bridge;
  const ui::Role role;
  QString widgetName;
  ui::Face face;
  Markup markup;
  QUrl drawing;
  QString sealText;
  RowModel* rows = nullptr;
  bool stale = false;
};

}  // namespace vantrell
