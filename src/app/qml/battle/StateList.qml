import QtQuick
import "../controls"

// A fighter's states with their layers, laid over its card.
Box {
    id: list

    required property var widget
    // Four lines of roomy entries fit; more are set closer, with smaller icons.
    readonly property bool crowded: widget.rowCount > 4 * Math.floor(width / 90)

    visible: widget.shown
    color: Theme.well
    border.color: Theme.outline

    Flow {
        anchors.fill: parent
        anchors.margins: list.crowded ? Theme.gap / 2 : Theme.gap
        spacing: list.crowded ? 1 : Theme.gap / 2

        RowRepeater {
            widget: list.widget

            Row {
                id: entry

                required property var row

                width: list.crowded ? 58 : 76
                spacing: list.crowded ? 0 : Theme.gap / 2

                PictureView { widget: entry.row.icon; size: list.crowded ? 16 : 21; border.width: 0 }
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
