import QtQuick
import QtQuick.Layouts
import "../controls"

// Reward cards, three to a line.
Scroll {
    id: view

    required property var widget
    readonly property int across: 3

    visible: widget.shown

    Grid {
        columns: view.across
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        RowRepeater {
            widget: view.widget

            Tappable {
                id: card

                required property var row

                widget: row
                width: Math.floor((view.width - (view.across - 1) * Theme.gap) / view.across)
                height: 146
                padding: Theme.gap / 2
                topPadding: Theme.gap

                background: ButtonFace { button: card; restColour: Theme.well }
                contentItem: ColumnLayout {
                    spacing: Theme.gap / 2

                    LabelView {
                        widget: card.row.kind
                        color: Theme.quietText
                        font.pixelSize: Theme.smallSize
                        Layout.alignment: Qt.AlignHCenter
                    }
                    PictureView { widget: card.row.icon; size: Theme.mediumIcon; Layout.alignment: Qt.AlignHCenter }
                    LabelView {
                        widget: card.row
                        font.pixelSize: Theme.noteSize
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
}
