import QtQuick

// A rounded rectangle whose edge stays whole in a small window.
Rectangle {
    radius: Theme.radius
    border.width: Theme.line
    border.pixelAligned: false
}
