import QtQuick
import "../controls"

// A fighter's states with their layers, laid over its card.
Rectangle {
    id: list

    required property var widget
    readonly property int rowsThatFit: 4

    visible: widget.shown
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.outline

    Flow {
        id: entries

        x: Theme.gap
        y: Theme.gap
        width: (list.width - 2 * Theme.gap) / scale
        spacing: Theme.gap / 2
        scale: list.widget.rowCount > list.rowsThatFit * Math.floor(list.width / 90) ? 0.7 : 1
        transformOrigin: Item.TopLeft

        RowRepeater {
            widget: list.widget

            Row {
                id: entry

                required property var row

                width: 76
                spacing: Theme.gap / 2

                PictureView { widget: entry.row.icon; size: 21; border.width: 0 }
                LabelView {
                    anchors.verticalCenter: parent.verticalCenter
                    widget: entry.row.title
                    color: Theme.quietText
                    font.pixelSize: Theme.smallSize
                }
                LabelView {
                    anchors.verticalCenter: parent.verticalCenter
                    widget: entry.row.layers
                    font.pixelSize: Theme.smallSize
                }
            }
        }
    }
    Note { anchors.centerIn: parent; visible: list.widget.rowCount === 0; text: "没有任何状态" }
}
