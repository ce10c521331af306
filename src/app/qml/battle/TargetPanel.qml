import QtQuick
import QtQuick.Layouts
import "../controls"

// Along the bottom, within the thumb's reach, with the enemies in the places of their cards.
// Low enough to stay under the toast that announces the turn.
PanelView {
    backdrop: Qt.alpha(Theme.surround, 0.25)

    Card {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        padding: Theme.gap + 2
        border.color: Theme.accent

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
                    height: 62

                    Tappable {
                        id: target

                        anchors.fill: parent
                        widget: place.row
                        padding: Theme.gap - 1
                        background: ButtonFace { button: target; restColour: Theme.well }
                        contentItem: GridLayout {
                            columns: 2
                            columnSpacing: Theme.gap - 2
                            rowSpacing: 0

                            PictureView { widget: place.row.portrait; size: 42; Layout.rowSpan: 2 }
                            NameView { widget: place.row; Layout.fillWidth: true }
                            BarView { widget: place.row.hp; fill: Theme.hp }
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.minimumHeight: Theme.touch

            LabelView {
                widget: panel.prompt
                color: Theme.accent
                Layout.leftMargin: Theme.gap / 2
                Layout.fillWidth: true
            }
            ButtonView { widget: panel.close }
        }
    }
}
