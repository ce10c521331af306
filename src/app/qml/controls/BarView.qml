import QtQuick
import QtQuick.Layouts

// A gauge as a filled bar, with its text on it.
Rectangle {
    id: bar

    required property var widget
    property color fill: Theme.accent
    property real share: widget.maximum > widget.minimum
                         ? (widget.value - widget.minimum) / (widget.maximum - widget.minimum) : 0

    visible: widget.shown
    implicitHeight: 16
    radius: 3
    color: Theme.surround
    Accessible.role: Accessible.ProgressBar
    Layout.fillWidth: true

    Rectangle {
        width: bar.share * bar.width
        height: bar.height
        radius: bar.radius
        color: bar.fill
    }
    LabelView {
        anchors.centerIn: parent
        widget: bar.widget
        font.pixelSize: Theme.smallSize
    }
}
