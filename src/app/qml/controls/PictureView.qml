import QtQuick

// A drawing in a frame of its rarity colour, with a seal where it has one.
Box {
    id: frame

    required property var widget
    property real size: Theme.icon
    readonly property color ink: widget.frameColour

    visible: widget.shown
    implicitWidth: size
    implicitHeight: size
    color: Qt.tint(Theme.well, Qt.rgba(ink.r, ink.g, ink.b, 0.16))
    border.color: ink

    Drawing {
        anchors.centerIn: parent
        width: frame.size - 4
        height: width
        source: frame.widget.drawing
    }
    Rectangle {
        visible: frame.widget.sealText !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Math.round(Math.min(frame.size * 0.4, 36))
        height: width
        radius: 3
        color: frame.ink
        border.color: Theme.well

        Caption {
            anchors.centerIn: parent
            text: frame.widget.sealText
            color: Theme.background
            font.pixelSize: Math.round(parent.width * 0.8)
        }
    }
}
