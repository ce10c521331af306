import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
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
                    spacing: Theme.inset

                    PictureView { widget: card.row.icon }
                    ColumnLayout {
                        spacing: 2

                        LabelView { widget: card.row.title; Layout.fillWidth: true }
                        NoteView { widget: card.row.exp; color: Theme.accent }
                    }
                }
                BarView { widget: card.row.progress; implicitHeight: 8; Layout.topMargin: 2 }
                NoteView { widget: card.row.start }
                NoteView { widget: card.row.end }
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
