import QtQuick
import "../controls"

// Dawn over the mountains. A tap anywhere ends it.
PanelView {
    id: dawn

    Landscape {
        id: sky
        width: parent.width
        height: Math.round(parent.height * 0.42)
        sky: Theme.daySky

        Orb {
            x: (sky.width - width) / 2
            width: 84
            color: Theme.sun

            NumberAnimation on y {
                running: dawn.visible
                from: sky.height * 0.5
                to: sky.height * 0.14
                duration: 1200
                easing.type: Easing.OutCubic
            }
        }
    }
    LabelView {
        anchors.top: sky.bottom
        width: parent.width
        widget: dawn.panel.banner
        lineHeight: 1.45
        horizontalAlignment: Text.AlignHCenter
    }
    Tappable {
        anchors.fill: parent
        widget: dawn.panel.close
        focus: true
    }
}
