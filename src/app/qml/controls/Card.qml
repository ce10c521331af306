import QtQuick
import QtQuick.Layouts

// A raised box around a column of things; as tall as they are.
Box {
    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: Theme.gap

    implicitHeight: column.implicitHeight + 2 * padding
    color: Theme.card
    border.color: Theme.cardEdge
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: parent.padding
        spacing: Theme.gap
    }
}
