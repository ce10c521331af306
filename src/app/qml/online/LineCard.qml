import QtQuick
import QtQuick.Layouts
import "../controls"

// A short list of texts on one card.
Card {
    property alias widget: lines.widget

    padding: Theme.margin
    spacing: Theme.gap + 2

    RowRepeater {
        id: lines

        LabelView {
            required property var row

            widget: row
            Layout.fillWidth: true
        }
    }
}
