import QtQuick
import "../controls"

PanelView {
    id: title

    fades: false

    Landscape {
        width: parent.width
        height: parent.height * 0.6
        ridges: "ridges-high"

        Orb { x: 290; y: parent.height * 0.32; width: 78 }
    }
    Caption {
        id: name
        x: 34
        y: title.height * 0.12
        text: "Vantrell"
        font.pixelSize: 56
    }
    Rectangle {
        anchors.top: name.bottom
        anchors.topMargin: Theme.gap
        x: 40
        width: 34
        height: 66
        radius: 3
        color: Theme.main

        Caption {
            anchors.fill: parent
            text: "江\n湖"
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 96
        spacing: Theme.inset

        TitleButton { widget: title.panel.start; width: 240; main: true }
        TitleButton { widget: title.panel.load; width: 240 }
        TitleButton { widget: title.panel.quit; width: 240 }
    }
    LabelView {
        id: tip
        anchors.horizontalCenter: parent.horizontalCenter
        y: title.height - 46 - height / 2
        width: parent.width - 2 * Theme.margin
        widget: title.panel.tip
        color: Theme.quietText
        font.pixelSize: Theme.smallSize
        horizontalAlignment: Text.AlignHCenter

        NumberAnimation on opacity { id: appear; running: false; from: 0; to: 1; duration: 300 }
        Connections {
            target: tip.widget
            function onReplayed() { appear.restart(); }
        }
    }
}
