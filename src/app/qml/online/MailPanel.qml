import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    LabelView { widget: panel.title; font.pixelSize: Theme.headingSize; Layout.fillWidth: true }
    Scroll {
        LabelView { widget: panel.body; lineHeight: 1.3; Layout.fillWidth: true }
    }
    ButtonRow { widgets: [panel.remove, panel.close] }
}
