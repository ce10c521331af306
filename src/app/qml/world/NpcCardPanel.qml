import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "人物"

    Scroll {
        Card {
            padding: Theme.margin - 4
            RowLayout {
                spacing: Theme.margin
                PictureView { widget: panel.portrait; size: 96 }
                ColumnLayout {
                    LabelView { widget: panel.title; font.pixelSize: Theme.headingSize; Layout.fillWidth: true }
                    RowLayout {
                        LabelView { widget: panel.rank; color: Theme.quietText; wrapMode: Text.NoWrap; font.pixelSize: Theme.noteSize; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop }
                        LabelView { widget: panel.standing; color: Theme.accent; wrapMode: Text.NoWrap; font.pixelSize: Theme.noteSize }
                    }
                }
            }
        }
        Card {
            padding: Theme.margin - 4
            GridLayout {
                columns: 2
                rowSpacing: Theme.gap
                RowRepeater {
                    widget: panel.values
                    LabelView {
                        required property var row
                        widget: row
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }
        }
        RowRepeater {
            widget: panel.belongings
            Card {
                id: card
                required property var row
                padding: Theme.margin - 4
                LabelView { widget: card.row; Layout.fillWidth: true }
            }
        }
    }
}
