import QtQuick
import "controls"

// The window's content: a column 405 wide, between 16:9 and 21:9, scaled to fit and centred.
Rectangle {
    id: stage

    required property url art
    readonly property Item column: column
    readonly property real zoom: Math.max(0.1, Math.min(width / Theme.canvasWidth, height / 720))

    color: Theme.surround
    onZoomChanged: Theme.zoom = zoom
    Component.onCompleted: {
        Theme.zoom = zoom;
        Theme.art = art;
        Theme.column = column;
    }

    Item {
        id: column
        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: Math.max(720, Math.min(stage.height / stage.zoom, 945))
        scale: stage.zoom
        clip: true
    }
}
