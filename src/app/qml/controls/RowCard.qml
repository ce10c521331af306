import QtQuick
import QtQuick.Layouts

// The usual delegate of a RowList: a card with its things side by side.
Box {
    required property var row
    default property alias content: line.data

    width: ListView.view ? ListView.view.width : 0
    implicitHeight: line.implicitHeight + 2 * Theme.gap
    color: Theme.card
    border.color: row.lit ? Theme.accent : Theme.cardEdge

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap
    }
}
