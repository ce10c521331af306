import QtQuick

// An image that is drawn anew for its size on the screen, and so stays sharp.
Image {
    readonly property real density: Theme.zoom * Screen.devicePixelRatio

    sourceSize: Qt.size(Math.ceil(width * density), Math.ceil(height * density))
    fillMode: Image.PreserveAspectFit
}
