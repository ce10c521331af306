import QtQuick
import "../controls"

// The rows of a tabbed panel; every tab starts at the top.
RowList {
    id: list

    required property var panel

    widget: panel.rows

    Connections {
        target: list.panel

        function onReplayed() { Qt.callLater(list.positionViewAtBeginning); }
    }
}
