import QtQuick
import QtQuick.Layouts

// A delegate of a RowList that looks like a RowCard, and is a button as a whole.
Tappable {
    id: card

    required property var row
    default property alias content: line.data

    widget: row
    width: ListView.view ? ListView.view.width : 0
    padding: Theme.gap

    background: ButtonFace { button: card; lit: card.row.lit; restColour: Theme.card; edgeColour: Theme.cardEdge }
    contentItem: RowLayout { id: line; spacing: Theme.inset }
}
