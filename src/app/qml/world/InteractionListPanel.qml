import QtQuick
import QtQuick.Layouts
import "../controls"
import "../inventory"

Sheet {
    id: sheet
    readonly property var widget: panel.title // drawn as the title
    title: widget.text

    NoteView { widget: panel.heading; color: Theme.accent }
    Item {
        id: room
        Layout.fillWidth: true
        Layout.fillHeight: true

        GoodsList { widget: panel.rows; anchors.fill: parent }
        Card {
            id: box
            readonly property real unit: Theme.canvasWidth / 1080
            readonly property point middle: room.mapFromItem(sheet, panel.box.x.value * unit, sheet.height - panel.box.y.value * unit)

            visible: panel.box.shown
            x: Math.max(0, Math.min(middle.x - width / 2, room.width - width))
            y: Math.max(0, Math.min(middle.y - height / 2, room.height - height))
            width: 104
            color: Theme.well
            border.color: Theme.accent
            // Spares whoever uses the keyboard the way through the rest of the list.
            onVisibleChanged: if (visible && Window.activeFocusItem?.visualFocus) act.forceActiveFocus(Qt.TabFocusReason)

            ButtonView { widget: panel.box.view; Layout.fillWidth: true }
            ButtonView { id: act; widget: panel.box.act; main: true; Layout.fillWidth: true }
        }
    }
}
