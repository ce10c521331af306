import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    component Moment: LabelView {
        color: Theme.quietText
        font.pixelSize: Theme.noteSize
    }

    title: "挂机"

    Scenery { source: Theme.art + "scenery/yard.svg" }
    RowList {
        widget: panel.slots
        emptyText: "放入挂机卡，六小时后来领经验"
        implicitHeight: Math.max(contentHeight, 3 * Theme.touch)
        Layout.maximumHeight: implicitHeight

        delegate: RowCard {
            id: card

            border.color: row.lit ? Theme.accent : Theme.outline

            ColumnLayout {
                Layout.margins: Theme.gap / 2

                RowLayout {
                    spacing: Theme.gap + 4

                    PictureView { widget: card.row.icon }
                    ColumnLayout {
                        spacing: 2

                        LabelView { widget: card.row.title; Layout.fillWidth: true }
                        LabelView { widget: card.row.exp; color: Theme.accent; font.pixelSize: Theme.noteSize }
                    }
                }
                BarView { widget: card.row.progress; implicitHeight: 8; Layout.topMargin: 2 }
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
