import QtQuick.Layouts
import "../controls"

Dialog {
    LabelView { widget: panel.summary; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close] }
}
