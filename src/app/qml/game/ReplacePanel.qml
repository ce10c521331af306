import QtQuick.Layouts
import "../controls"

Dialog {
    title: "替换自动存档？"

    LabelView { widget: panel.kept; Layout.fillWidth: true }
    LabelView {
        widget: panel.advice
        color: Theme.quietText
        font.pixelSize: Theme.noteSize
        Layout.fillWidth: true
    }
    ButtonRow { widgets: [panel.close, panel.start]; main: panel.start }
}
