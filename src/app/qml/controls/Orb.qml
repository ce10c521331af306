import QtQuick

// The moon or the sun, with its halo.
Rectangle {
    height: width
    radius: width / 2
    color: Theme.moon

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.55
        height: width
        radius: width / 2
        color: parent.color
        opacity: 0.1
    }
}
