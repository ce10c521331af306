import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    RowLayout {
        spacing: Theme.margin
        Layout.fillHeight: false

        PictureView { widget: panel.icon; size: 76 }
        ColumnLayout {
            LabelView { widget: panel.title; font.pixelSize: Theme.headingSize; Layout.fillWidth: true }
            LabelView { widget: panel.subtitle; color: Theme.quietText; Layout.fillWidth: true }
        }
    }
    Rectangle { implicitHeight: 1; color: Theme.border; Layout.fillWidth: true }
    Scroll {
        spacing: Theme.gap + 4

        RowRepeater {
            widget: panel.paragraphs

            LabelView {
                required property var row

                widget: row
                lineHeight: 1.2
                Layout.fillWidth: true
            }
        }
    }
    ButtonRow { widgets: [panel.close] }
}
