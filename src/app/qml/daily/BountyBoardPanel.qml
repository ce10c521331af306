import QtQuick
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
                    spacing: Theme.inset

                    PictureView { widget: card.row.icon }
                    ColumnLayout {
                        spacing: 2

                        // One line, whatever the width: a title that may wrap is first measured while
                        // the list is still finding its width, and the first card kept that taller guess,
                        // which pushed its count down under the rewards.
                        LabelView {
                            widget: card.row.title
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        NoteView { widget: card.row.progress }
                    }
                    ButtonView { widget: card.row.accept; main: true }
                    ButtonView { widget: card.row.handIn; main: card.row.lit }
                }
                NoteView { widget: card.row.rewards; color: Theme.accent; Layout.fillWidth: true }
            }
        }
    }
    Note { text: "每天8时换榜；接了没交的，每张扣5点声望。"; Layout.fillWidth: true }
}
