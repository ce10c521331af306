import QtQuick.Layouts
import "../controls"

Dialog {
    LabelView {
        widget: panel.title
        color: Theme.accent
        font.pixelSize: Theme.headingSize
        Layout.fillWidth: true
    }
    Note { text: "读取会丢弃未保存的进度；删除后无法找回。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.remove, panel.upload, panel.load]; main: panel.load }
}
