import QtQuick
import QtQuick.Layouts
import "../controls"

Scroll {
    id: page

    required property var widget

    visible: widget.shown

    Group {
        heading: "穿戴"

        RowRepeater {
            widget: page.widget.cells

            RowLayout {
                id: cell

                required property int index
                required property var row

                spacing: Theme.inset

                Box {
                    implicitWidth: Theme.icon
                    implicitHeight: Theme.icon
                    color: Theme.well
                    border.color: Theme.border

                    Note { anchors.centerIn: parent; text: ["武器", "头", "身", "手", "腿", "脚"][cell.index] }
                    PictureView { widget: cell.row.icon }
                }
                LabelView {
                    widget: cell.row.title
                    color: cell.row.icon.shown ? Theme.text : Theme.quietText
                    Layout.fillWidth: true
                }
            }
        }
    }
    Group {
        heading: "身体状态"

        ValueGrid { widget: page.widget.conditions; columns: 2; dimsUnlit: true }
    }
}
