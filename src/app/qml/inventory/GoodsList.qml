import QtQuick
import QtQuick.Layouts
import "../controls"

// Goods, or other things to choose from; each row is a button.
RowList {
    id: list

    delegate: Tappable {
        id: card

        required property var row

        widget: row
        width: list.width
        padding: Theme.gap
        Accessible.name: row.title.text

        background: ButtonFace { button: card; lit: card.row.lit; restColour: Theme.card; edgeColour: Theme.cardEdge }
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
