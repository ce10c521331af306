import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "排行榜"

    ButtonGrid { widget: panel.boards; spacing: Theme.gap / 2 }
    RowList {
        widget: panel.ranks

        delegate: RowCard {
            id: rank

            required property int index
            readonly property bool honoured: row.lit && index < 3

            color: row.lit ? Theme.card : Theme.well
            border.color: honoured ? Theme.accent : Theme.cardEdge

            LabelView {
                widget: rank.row
                color: rank.honoured ? Theme.accent : rank.row.lit ? Theme.text : Theme.quietText
                Layout.fillWidth: true
                Layout.margins: Theme.gap / 2
            }
        }
    }
}
