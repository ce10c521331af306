import QtQuick
import QtQuick.Layouts
import "../controls"

// The fighters' markers, gliding from the right to the goal on the left.
Item {
    id: bar

    required property var widget
    readonly property int markerSize: 36

    implicitHeight: 56
    Layout.fillWidth: true

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: bar.width
        height: 4
        radius: 2
        color: Theme.border
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: bar.markerSize - 4
        color: Theme.accent
    }
    RowRepeater {
        widget: bar.widget

        PictureView {
            required property var row
            readonly property real share: row.lit ? 0 : (row.value - row.minimum) / (row.maximum - row.minimum)

            widget: row.portrait
            visible: row.shown
            size: bar.markerSize + (row.lit ? Theme.gap : 0)
            x: Math.round(Theme.gap + share * (bar.width - size - Theme.gap))
            y: (bar.height - size) / 2
            z: 2 - share
        }
    }
}
