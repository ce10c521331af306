import QtQuick.Layouts
import "../controls"

Dialog {
    title: "装备对比"

    Scroll {
        RowLayout {
            spacing: Theme.gap

            CompareSide { widget: panel.viewed; heading: "所选装备" }
            CompareSide { widget: panel.worn; heading: "当前穿戴" }
        }
    }
    ButtonRow { widgets: [panel.close] }
}
