import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "拍卖行"

    LabelView { widget: panel.purse; color: Theme.accent; Layout.alignment: Qt.AlignRight }
    RowList {
        id: list

        widget: panel.listings
        emptyText: "还没有人寄卖"

        delegate: Tappable {
            id: listing

            required property var row

            widget: row
            width: list.width
            padding: Theme.gap
            Accessible.name: row.title.text

            background: ButtonFace { button: listing; restColour: Theme.card; edgeColour: Theme.cardEdge }
            contentItem: RowLayout {
                spacing: Theme.gap + 4

                PictureView { widget: listing.row.icon; size: 64 }
                ColumnLayout {
                    spacing: 2

                    LabelView { widget: listing.row.title; Layout.fillWidth: true }
                    LabelView { widget: listing.row.price; color: Theme.accent; font.pixelSize: Theme.noteSize }
                    LabelView { widget: listing.row.detail; color: Theme.quietText; font.pixelSize: Theme.smallSize; Layout.fillWidth: true }
                }
                ButtonView { widget: listing.row.buy; main: true }
            }
        }
    }
    Note { text: "点装备可与身上的对比。卖出所得由邮件送达。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.refresh, panel.sell] }
}
