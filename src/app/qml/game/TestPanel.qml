import QtQuick
import "../controls"

Dialog {
    title: "测试"

    InputView { widget: panel.subject; placeholderText: "任务、物品、秘籍或武功的名字" }
    InputView { widget: panel.step; placeholderText: "任务步骤" }
    ButtonGrid { widget: panel.commands; columns: 3 }
    ButtonRow { widgets: [panel.close] }
}
