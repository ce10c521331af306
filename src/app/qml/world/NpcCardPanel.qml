import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "人物"

    Scroll {
        Card {
            padding: Theme.inset
            Subject {
                picture: panel.portrait
                title: panel.title
                size: Theme.portrait

                RowLayout {
                    NoteView { widget: panel.rank; wrapMode: Text.NoWrap; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop }
                    NoteView { widget: panel.standing; color: Theme.accent; wrapMode: Text.NoWrap }
                }
            }
        }
        Card {
            padding: Theme.inset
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
                padding: Theme.inset
                LabelView { widget: card.row; Layout.fillWidth: true }
            }
        }
    }
}
