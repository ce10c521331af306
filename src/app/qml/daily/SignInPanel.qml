import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "七日签到"

    RowList {
        id: list

        widget: panel.days

        delegate: Tappable {
            id: day

            required property var row
            required property int index

            widget: row
            width: list.width
            padding: Theme.gap

            background: ButtonFace { button: day; lit: day.row.lit; restColour: Theme.card; edgeColour: Theme.cardEdge }
            contentItem: RowLayout {
                spacing: Theme.gap

                Drawing { source: day.row.drawing; Layout.preferredWidth: 60; Layout.preferredHeight: 60 }
                ColumnLayout {
                    spacing: 2

                    Caption { text: "第" + "一二三四五六七".charAt(day.index) + "日" + (day.row.lit ? " · 可领取" : ""); color: Theme.accent }
                    LabelView { widget: day.row; font.pixelSize: Theme.smallSize; Layout.fillWidth: true }
                }
            }
        }
    }
    Note { text: "每天可领一份，中间隔几天也不要紧。"; Layout.fillWidth: true }
}
