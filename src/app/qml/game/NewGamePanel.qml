import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "初入江湖"

    RowLayout {
        spacing: Theme.margin

        PictureView { widget: panel.portrait; size: Theme.portrait }
        ColumnLayout {
            Note { text: "少侠尊姓大名" }
            InputView { widget: panel.heroName; placeholderText: "姓名" }
        }
    }
    RowLayout {
        spacing: 0

        RowRepeater {
            widget: panel.portraits

            PictureButton {
                required property var row

                widget: row
                size: 56
                Layout.fillWidth: true
            }
        }
    }
    Card {
        padding: Theme.margin
        Layout.fillHeight: true

        GridLayout {
            columns: 2
            columnSpacing: 3 * Theme.margin

            RowRepeater {
                widget: panel.stats

                RowLayout {
                    required property var row

                    Layout.preferredWidth: 1
                    Layout.fillHeight: true

                    LabelView {
                        widget: row.title
                        color: Theme.quietText
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                    LabelView { widget: row.rolled; font.pixelSize: Theme.headingSize }
                }
            }
        }
        ButtonRow { widgets: [panel.roll] }
    }
    ButtonRow { widgets: [panel.skip, panel.start]; main: panel.start }
}
