import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "无尽擂台"

    Item { Layout.fillHeight: true }
    Rectangle {
        implicitWidth: 120
        implicitHeight: 120
        radius: Theme.radius
        color: Theme.main
        rotation: -4
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 2 * Theme.margin

        Caption { anchors.centerIn: parent; text: "擂"; font.pixelSize: 88 }
    }
    Card {
        padding: Theme.margin

        LabelView {
            widget: panel.standing
            font.pixelSize: Theme.headingSize
            lineHeight: 1.4
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
    Item { Layout.fillHeight: true }
    Note {
        horizontalAlignment: Text.AlignHCenter
        text: "每场以一敌四，对手一场强过一场。\n每胜五场，另赠寻宝券与声望。\n擂台之上生死不论，登台前请先存档。"
        lineHeight: Theme.leading
        Layout.fillWidth: true
    }
    ButtonRow { widgets: [panel.start]; main: panel.start }
}
