import QtQuick
import QtQuick.Layouts

RowList {
    emptyText: "还没有存档"

    delegate: RowCard {
        id: card

        LabelView {
            widget: card.row.title
            Layout.leftMargin: Theme.gap
            Layout.fillWidth: true
        }
        ButtonView { widget: card.row.choose }
    }
}
