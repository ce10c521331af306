import QtQuick.Layouts
import "../controls"

Dialog {
    backdrop: Theme.background

    HeadingView { widget: panel.title }
    Caption { text: "文件缺失或已损坏，游戏没有改动它。"; Layout.fillWidth: true }
    Scroll {
        LabelView {
            widget: panel.reason
            color: Theme.quietText
            font.pixelSize: Theme.smallSize
            Layout.fillWidth: true
        }
    }
    ButtonRow { widgets: [panel.back]; main: panel.back }
}
