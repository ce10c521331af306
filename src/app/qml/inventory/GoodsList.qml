import QtQuick
import QtQuick.Layouts
import "../controls"

// Goods, or other things to choose from; each row is a button.
RowList {
    delegate: RowButton {
        id: card

        Accessible.name: row.title.text

        PictureView { widget: card.row.icon }
        ColumnLayout {
            spacing: 2

            LabelView { widget: card.row.title; Layout.fillWidth: true }
            NoteView { widget: card.row.price; color: Theme.accent }
        }
        LabelView { widget: card.row.detail; Layout.rightMargin: Theme.gap }
    }
}
