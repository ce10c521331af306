import QtQuick.Layouts
import "../controls"

Dialog {
    HeadingView { widget: panel.title }
    Note { text: "读取会丢弃未保存的进度；删除后无法找回。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.remove, panel.upload, panel.load]; main: panel.load }
}
