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
                Layout.preferredWidth: 1

                NoteView { widget: group.row.title; color: Theme.accent }
                ButtonGrid { widget: group.row.entries; width: group.width; columns: 3; restColour: Theme.card }
            }
        }
    }
}
