import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    Subject {
        picture: panel.icon
        title: panel.title

        LabelView { widget: panel.subtitle; color: Theme.quietText; Layout.fillWidth: true }
    }
    Rectangle { implicitHeight: Theme.line; color: Theme.border; Layout.fillWidth: true }
    Scroll {
        spacing: Theme.inset

        RowRepeater {
            widget: panel.paragraphs

            LabelView {
                required property var row

                widget: row
                lineHeight: Theme.leading
                Layout.fillWidth: true
            }
        }
    }
    ButtonRow { widgets: [panel.close] }
}
