import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    component Moment: LabelView {
        color: Theme.quietText
        font.pixelSize: Theme.noteSize
    }

    title: "挂机"

    RowList {
        widget: panel.slots
        emptyText: "放入挂机卡，六小时后来领经验"

        delegate: RowCard {
            id: card

            ColumnLayout {
                RowLayout {
                    LabelView { widget: card.row.title; Layout.fillWidth: true }
                    LabelView { widget: card.row.exp; color: Theme.accent; font.pixelSize: Theme.noteSize }
                }
                Moment { widget: card.row.start }
                Moment { widget: card.row.end }
                ButtonRow {
                    widgets: [card.row.cancel, card.row.accelerate, card.row.complete, card.row.claim]
                    main: card.row.lit ? card.row.claim : null
                }
            }
        }
    }
    Card {
        visible: panel.helpBox.shown

        LabelView { widget: panel.helpBox; font.pixelSize: Theme.noteSize; Layout.fillWidth: true }
    }
    ButtonRow { widgets: [panel.help, panel.add]; main: panel.add }
}
