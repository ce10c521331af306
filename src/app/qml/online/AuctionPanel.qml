import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "拍卖行"

    LabelView { widget: panel.purse; color: Theme.accent; Layout.alignment: Qt.AlignRight }
    RowList {

        widget: panel.listings
        emptyText: "还没有人寄卖"

        delegate: RowButton {
            id: listing

            Accessible.name: row.title.text

            PictureView { widget: listing.row.icon; size: Theme.mediumIcon }
            ColumnLayout {
                spacing: 2

                LabelView { widget: listing.row.title; Layout.fillWidth: true }
                NoteView { widget: listing.row.price; color: Theme.accent }
                NoteView { widget: listing.row.detail; font.pixelSize: Theme.smallSize; Layout.fillWidth: true }
            }
            ButtonView { widget: listing.row.buy; main: true }
        }
    }
    Note { text: "点装备可与身上的对比。卖出所得由邮件送达。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.refresh, panel.sell] }
}
