import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "七日签到"

    RowList {
        widget: panel.days

        delegate: RowButton {
            id: day

            required property int index

            Drawing { source: day.row.drawing; Layout.preferredWidth: Theme.icon; Layout.preferredHeight: Theme.icon }
            ColumnLayout {
                spacing: 2

                Caption { text: "第" + "一二三四五六七".charAt(day.index) + "日" + (day.row.lit ? " · 可领取" : ""); color: Theme.accent }
                LabelView { widget: day.row; font.pixelSize: Theme.smallSize; Layout.fillWidth: true }
            }
        }
    }
    Note { text: "每天可领一份，中间隔几天也不要紧。"; Layout.fillWidth: true }
}
