import QtQuick
import QtQuick.Layouts
import "../controls"

// A drawing that takes whatever room the other things of a column leave, if that is enough.
Item {
    property alias source: drawing.source

    Layout.fillWidth: true
    Layout.fillHeight: true

    Drawing {
        id: drawing
        anchors.centerIn: parent
        visible: height >= 72
        width: height * 4 / 3
        height: Math.min(parent.height, parent.width * 3 / 4)
    }
}
