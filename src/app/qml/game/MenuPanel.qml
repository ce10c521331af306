import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "更多"

    Scroll {
        spacing: Theme.margin

        RowRepeater {
            widget: panel.groups

            Column {
                id: group

                required property var row

                spacing: Theme.gap
                Layout.fillWidth: true

                LabelView { widget: group.row.title; color: Theme.accent; font.pixelSize: Theme.noteSize }
                Grid {
                    columns: 3
                    spacing: Theme.gap

                    RowRepeater {
                        widget: group.row.entries

                        ButtonView {
                            required property var row

                            widget: row
                            width: Math.floor((group.width - 2 * Theme.gap) / 3)
                            horizontalPadding: 0
                            restColour: Theme.card
                        }
                    }
                }
            }
        }
    }
}
