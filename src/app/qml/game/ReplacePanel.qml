import QtQuick.Layouts
import "../controls"

Dialog {
    title: "替换自动存档？"

    LabelView { widget: panel.kept; Layout.fillWidth: true }
    Note { text: "想留下他，先读取自动存档，另起名字存一份。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.start]; main: panel.start }
}
