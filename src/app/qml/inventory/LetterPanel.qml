import QtQuick.Layouts
import "../controls"

Dialog {
    LabelView { widget: panel.title; font.pixelSize: Theme.headingSize; Layout.fillWidth: true }
    Scroll {
        LabelView {
            widget: panel.letter
            lineHeight: 1.3
            rightPadding: Theme.gap
            Layout.fillWidth: true
        }
    }
    ButtonRow { widgets: [panel.close] }
}
