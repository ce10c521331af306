import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    title: "测试"

    InputView { widget: panel.subject; placeholderText: "任务、物品、秘籍或武功的名字" }
    InputView { widget: panel.step; placeholderText: "任务步骤" }
    GridLayout {
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        RowRepeater {
            widget: panel.commands
            ButtonView {
                required property var row
                widget: row
                horizontalPadding: 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    ButtonRow { widgets: [panel.close] }
}
