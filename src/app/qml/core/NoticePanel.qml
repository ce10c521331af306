import QtQuick
import QtQuick.Layouts
import "../controls"

// Blocks at once, but is drawn only if it lasts: a quick answer must not flash.
Dialog {
    id: dialog

    fades: false

    SequentialAnimation {
        running: dialog.visible

        PropertyAction { target: dialog; property: "opacity"; value: 0 }
        NumberAnimation { target: dialog; property: "opacity"; to: 0; duration: 250 }
        NumberAnimation { target: dialog; property: "opacity"; to: 1; duration: Theme.fadeTime }
    }
    LabelView {
        widget: dialog.panel.notice
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.margins: Theme.gap
    }
}
