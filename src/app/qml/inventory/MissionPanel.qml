import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    id: sheet

    title: "任务"

    ChoiceView { widget: sheet.panel.tabs }
    PageList {
        id: list

        panel: sheet.panel
        emptyText: "没有任务"
        delegate: Card {
            id: card

            required property var row

            width: list.width
            padding: Theme.inset

            RowLayout {
                LabelView {
                    widget: card.row.title
                    color: Theme.accent
                    font.pixelSize: Theme.leadSize
                    Layout.fillWidth: true
                }
                LabelView { widget: card.row.kind; font.pixelSize: Theme.noteSize }
            }
            LabelView { widget: card.row.target; lineHeight: Theme.leading; Layout.fillWidth: true }
            NoteView { widget: card.row.reward; Layout.fillWidth: true }
        }
    }
}
