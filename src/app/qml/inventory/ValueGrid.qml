import QtQuick
import QtQuick.Layouts
import "../controls"

// Short lines in columns of equal width. A line that is too long shrinks.
GridLayout {
    id: grid

    required property var widget
    property bool dimsUnlit: false

    rowSpacing: Theme.gap
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    RowRepeater {
        widget: grid.widget

        LabelView {
            required property var row

            widget: row
            color: grid.dimsUnlit && !row.lit ? Theme.quietText : Theme.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallSize
            wrapMode: Text.NoWrap
            elide: Text.ElideMiddle
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
}
