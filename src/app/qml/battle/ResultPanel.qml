import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    lift: height / 6 // clear of the toasts that list the spoils

    LabelView { widget: panel.title; font.pixelSize: Theme.titleSize; Layout.alignment: Qt.AlignHCenter }
    LabelView {
        widget: panel.outcome
        lineHeight: Theme.leading
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    ButtonRow { widgets: [panel.close]; main: panel.close }
}
