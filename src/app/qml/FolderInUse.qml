import QtQuick
import QtQuick.Templates as T
import "controls"

// Over the title's night: the data folder is another game's, and a way to close.
FocusScope {
    id: notice

    required property string heading
    required property string message
    required property string closing
    signal dismissed()

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: dismissed()
    Keys.onBackPressed: dismissed()

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Landscape {
        width: parent.width
        height: parent.height * 0.6
        ridges: "ridges-high"

        Orb { x: 290; y: parent.height * 0.32; width: 78 }
    }
    Caption {
        id: name
        x: 34
        y: notice.height * 0.12
        text: "Vantrell"
        font.pixelSize: 56
    }
    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        width: parent.width - 3 * Theme.margin
        height: body.implicitHeight + 2 * Theme.margin
        radius: Theme.radius + 2
        color: Theme.card
        border.color: Theme.accent

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.inset

            Caption {
                text: notice.heading
                color: Theme.accent
                font.pixelSize: Theme.headingSize
                width: parent.width
            }
            Caption {
                text: notice.message
                lineHeight: Theme.leading
                width: parent.width
            }
            T.AbstractButton {
                id: close
                width: parent.width
                implicitHeight: Theme.touch
                focus: true
                Accessible.role: Accessible.Button
                Accessible.name: notice.closing
                onClicked: notice.dismissed()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                contentItem: Caption {
                    text: notice.closing
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: ButtonFace { button: close; main: true }
            }
        }
    }
}
