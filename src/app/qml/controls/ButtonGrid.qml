import QtQuick
import QtQuick.Layouts

// Rows that are buttons, in columns of equal width; on one line unless `columns` says otherwise.
Grid {
    id: grid

    required property var widget
    property bool main: false
    property color restColour: "transparent"

    columns: Math.max(1, widget.rowCount)
    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    RowRepeater {
        widget: grid.widget

        ButtonView {
            required property var row

            widget: row
            width: Math.floor((grid.width + grid.spacing) / grid.columns - grid.spacing)
            horizontalPadding: 0
            main: grid.main
            restColour: grid.restColour
        }
    }
}
