import QtQuick
import QtQuick.Layouts
import "../controls"

Tray {
    heading: panel.prompt

    Grid {
        id: places

        columns: 2
        spacing: Theme.gap
        Layout.fillWidth: true

        RowRepeater {
            widget: panel.targets

            Item {
                id: place

                required property var row

                width: (places.width - places.spacing) / 2
                height: 80

                Tappable {
                    id: target

                    anchors.fill: parent
                    widget: place.row
                    padding: Theme.gap
                    background: ButtonFace { button: target; restColour: Theme.well }
                    contentItem: GridLayout {
                        columns: 2
                        columnSpacing: Theme.gap

                        PictureView { widget: place.row.portrait; size: 42 }
                        LabelView { widget: place.row; Layout.fillWidth: true }
                        BarView { widget: place.row.hp; fill: Theme.hp; Layout.columnSpan: 2 }
                    }
                }
            }
        }
    }
}
