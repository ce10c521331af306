import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    HeadingView { widget: panel.title }
    Note { text: "没什么可说的。"; visible: panel.topics.rowCount === 0 }
    Scroll {
        RowRepeater {
            widget: panel.topics
            ButtonView {
                required property var row
                widget: row
                alignment: Text.AlignLeft
                restColour: Theme.well
                Layout.fillWidth: true
            }
        }
    }
    ButtonRow { widgets: [panel.close] }
}
