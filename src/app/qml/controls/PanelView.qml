import QtQuick

// The base of every panel: fills the column, fades in, and keeps taps from what lies under it.
FocusScope {
    id: view

    required property var panel
    property alias backdrop: backdrop.color
    property bool fades: true

    anchors.fill: parent
    visible: false
    onVisibleChanged: if (visible && fades) fadeIn.restart()

    NumberAnimation {
        id: fadeIn
        target: view
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.fadeTime
    }
    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Theme.background

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }
}
