import QtQuick
import "../controls"

// Lies over everything and takes no input.
Item {
    id: overlay

    required property var panel

    anchors.fill: parent

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.round(parent.height * 0.17) + 84
        width: parent.width
        spacing: Theme.gap / 2

        RowRepeater {
            widget: overlay.panel.toasts

            Box {
                id: toast

                required property var row

                x: (overlay.width - width) / 2
                width: Math.max(170, words.width + 2 * Theme.margin)
                height: words.height + 14
                radius: 17
                color: Theme.surround
                border.color: Theme.outline
                NumberAnimation on opacity { from: 0.3; to: 1; duration: Theme.fadeTime / 2 }

                LabelView {
                    id: words
                    anchors.centerIn: parent
                    widget: toast.row
                    width: Math.min(implicitWidth, overlay.width - 4 * Theme.margin)
                    font.pixelSize: Theme.noteSize
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
