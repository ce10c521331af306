import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    readonly property var widget: panel.title

    title: widget.text

    LabelView { widget: panel.purse; color: Theme.accent; Layout.alignment: Qt.AlignRight }
    RowList {
        id: list

        widget: panel.offers

        delegate: RowCard {
            id: card

            PictureView { widget: card.row.icon; size: list.count > 3 ? 64 : 112 }
            ColumnLayout {
                Layout.leftMargin: Theme.gap

                LabelView { widget: card.row.title; font.pixelSize: Theme.headingSize; Layout.fillWidth: true }
                NoteView { widget: card.row.price; color: Theme.accent }
            }
            ButtonView { widget: card.row.buy; main: true }
        }
    }
    NoteView { widget: panel.hint; Layout.fillWidth: true }
}
