import QtQuick
import QtQuick.Layouts
import "../controls"
import "../inventory"

PanelView {
    id: hoard

    readonly property bool open: panel.chest.lit

    Orb {
        readonly property var widget: hoard.panel.glow

        anchors.centerIn: chest
        visible: widget.shown
        width: 310
        color: Theme.sun
        opacity: widget.value * 0.2
    }
    Tappable {
        id: chest

        property real rise: hoard.open ? 1 : 0 // from the middle of the screen to its top

        x: (hoard.width - width) / 2
        y: Theme.margin + (1 - rise) * hoard.height * 0.28
        width: 230 - 80 * rise
        height: width + 24
        widget: hoard.panel.chest
        focus: true
        Behavior on rise { enabled: hoard.visible; NumberAnimation { duration: 350; easing.type: Easing.InCubic } }

        Drawing {
            width: chest.width
            height: width
            source: chest.widget.drawing
            scale: chest.down ? 0.94 : 1
        }
        LabelView {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            widget: chest.widget
            color: Theme.accent
        }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 204
        visible: hoard.open
        opacity: Math.pow(chest.rise, 3)

        RewardGrid { widget: hoard.panel.cards }
        ButtonRow { widgets: [hoard.panel.close]; main: hoard.panel.close; visible: hoard.panel.close.shown }
    }
}
