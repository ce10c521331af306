import QtQuick
import QtQuick.Layouts

// A panel that is a card over the dimmed screen. What is too tall for it goes into a Scroll.
PanelView {
    property alias title: heading.text
    property alias edgeColour: box.border.color
    property real lift: 0 // above the middle of the screen
    default property alias content: body.data

    backdrop: Theme.veil

    Box {
        id: box
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -lift
        width: parent.width - 3 * Theme.margin
        height: Math.min(body.implicitHeight + 2 * Theme.margin, parent.height - 4 * Theme.margin)
        radius: Theme.radius + 2
        color: Theme.card
        border.color: Theme.accent
        opacity: enabled ? 1 : 0 // or it would peep out from behind the panel that covers it

        ColumnLayout {
            id: body
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.inset

            Caption {
                id: heading
                visible: text !== ""
                color: Theme.accent
                font.pixelSize: Theme.headingSize
                Layout.fillWidth: true
            }
        }
    }
}
