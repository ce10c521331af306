import QtQuick
import QtQuick.Layouts
import "../controls"

// A panel along the bottom of the battle, within the thumb's reach, that leaves the enemies in view.
PanelView {
    id: tray

    required property var heading
    default property alias content: body.data

    backdrop: Qt.rgba(0, 0, 0, 0.25)

    Card {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        padding: Theme.gap + 2
        border.color: Theme.accent

        RowLayout {
            Layout.minimumHeight: Theme.touch
            Layout.fillHeight: false

            LabelView { widget: tray.heading; color: Theme.accent; Layout.leftMargin: Theme.gap / 2; Layout.fillWidth: true }
            ButtonView { widget: tray.panel.close }
        }
        ColumnLayout { id: body }
    }
}
