import QtQuick
import QtQuick.Layouts
import "../controls"

// Tabs over a list of things that the hero owns, with a summary at the foot.
Sheet {
    id: sheet

    property alias emptyText: list.emptyText
    property string detailPrefix
    property alias footer: footer.data

    ChoiceView { widget: sheet.panel.tabs }
    PageList {
        id: list

        panel: sheet.panel
        delegate: RowCard {
            id: card

            PictureButton { widget: card.row.icon; Accessible.name: "查看" + card.row.title.text }
            ColumnLayout {
                spacing: 2
                Layout.leftMargin: Theme.gap / 2

                LabelView { widget: card.row.title; Layout.fillWidth: true }
                LabelView {
                    widget: card.row.detail
                    text: sheet.detailPrefix + widget.markup
                    color: Theme.quietText
                    font.pixelSize: Theme.smallSize
                    Layout.fillWidth: true
                }
            }
            ButtonView { widget: card.row.sell; horizontalPadding: Theme.inset }
            ButtonView { widget: card.row.use; horizontalPadding: Theme.inset; main: !card.row.lit }
        }
    }
    RowLayout {
        id: footer

        Layout.fillHeight: false
        Layout.minimumHeight: Theme.touch

        ColumnLayout {
            spacing: 2

            LabelView { widget: sheet.panel.summary; color: Theme.accent; Layout.fillWidth: true }
            Note { text: "点击图标查看详情"; font.pixelSize: Theme.smallSize }
        }
    }
}
