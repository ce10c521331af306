import QtQuick.Layouts
import "../controls"

Dialog {
    title: "就此别过？"

    Note { text: "上次存档之后的进度不会保留。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.quit]; main: panel.quit }
}
