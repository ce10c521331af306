import QtQuick.Layouts
import "../controls"

Sheet {
    title: "悬赏"

    RowList {
        widget: panel.bounties
        emptyText: "今日天下太平，没有悬赏"

        delegate: RowCard {
            id: card

            ColumnLayout {
                RowLayout {
                    spacing: Theme.gap + 4

                    PictureView { widget: card.row.icon }
                    ColumnLayout {
                        spacing: 2

                        LabelView { widget: card.row.title; Layout.fillWidth: true }
                        LabelView { widget: card.row.progress; color: Theme.quietText; font.pixelSize: Theme.noteSize }
                    }
                    ButtonView { widget: card.row.accept; main: true }
                    ButtonView { widget: card.row.handIn; main: card.row.lit }
                }
                LabelView {
                    widget: card.row.rewards
                    color: Theme.accent
                    font.pixelSize: Theme.noteSize
                    Layout.fillWidth: true
                }
            }
        }
    }
    Note { text: "每天 8 时换榜；接了没交的，每张扣 5 点声望。"; Layout.fillWidth: true }
}
