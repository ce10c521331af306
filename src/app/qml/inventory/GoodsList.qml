import QtQuick
import QtQuick.Layouts
import "../controls"

// The goods of the market or of the depot; each row is a button.
RowList {
    id: list

    delegate: Tappable {
        id: card

        required property var row

        widget: row
        width: list.width
        padding: Theme.gap
        Accessible.name: row.title.text

        background: ButtonFace { button: card; restColour: Theme.card; edgeColour: Theme.cardEdge }
        contentItem: RowLayout {
            spacing: Theme.gap + 4

            PictureView { widget: card.row.icon }
            ColumnLayout {
                spacing: 2

                LabelView { widget: card.row.title; Layout.fillWidth: true }
                LabelView { widget: card.row.price; color: Theme.accent; font.pixelSize: Theme.noteSize }
            }
            LabelView { widget: card.row.detail; Layout.rightMargin: Theme.gap }
        }
    }
}
