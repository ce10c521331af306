import QtQuick
import QtQuick.Layouts
import "../controls"

Tray {
    heading: panel.title

    RowList {
        id: list

        widget: panel.rows
        Layout.preferredHeight: 280

        delegate: Tappable {
            id: entry

            required property var row

            widget: row
            width: list.width
            padding: Theme.gap
            background: ButtonFace { button: entry; restColour: Theme.well }
            contentItem: RowLayout {
                PictureView { widget: entry.row.icon }
                LabelView { widget: entry.row; Layout.fillWidth: true }
                LabelView { widget: entry.row.count }
            }
        }
    }
}
