import QtQuick
import QtQuick.Layouts
import "../controls"

Scroll {
    id: page

    required property var widget

    visible: widget.shown

    Card {
        padding: Theme.inset

        RowLayout {
            spacing: Theme.inset

            PictureView { widget: page.widget.portrait; size: Theme.largeIcon }
            ColumnLayout {
                LabelView {
                    widget: page.widget.title
                    font.pixelSize: Theme.headingSize
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                LabelView { widget: page.widget.level; color: Theme.accent }
            }
            ButtonView { widget: page.widget.upgrade; main: widget.lit }
        }
        BarView { widget: page.widget.exp; fill: Theme.outline; implicitHeight: 20 }
        BarView { widget: page.widget.hp; fill: Theme.hp; implicitHeight: 20 }
        BarView { widget: page.widget.mp; fill: Theme.mp; implicitHeight: 20 }
    }
    Group {
        heading: "身手"

        RowLayout {
            ValueGrid { widget: page.widget.fighting; columns: 1 }
            ValueGrid { widget: page.widget.chances; columns: 1 }
        }
    }
    Group {
        heading: "武学"

        ValueGrid { widget: page.widget.arts; columns: 3 }
    }
    Group {
        heading: "江湖"

        ValueGrid { widget: page.widget.standing; columns: 2 }
    }
}
