import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "钓鱼"

    Item {
        id: water

        readonly property var widget: panel.water
        readonly property real stir: widget.value / widget.maximum
        readonly property point spot: Qt.point(width * 0.36, height * 0.72)
        property real phase: 0

        clip: true
        Layout.fillWidth: true
        Layout.preferredHeight: (Theme.canvasWidth - 2 * Theme.margin) * 0.75

        NumberAnimation on phase {
            running: water.visible && water.widget.lit && water.stir > 0
            loops: Animation.Infinite
            from: 0
            to: 1
            duration: 1100
        }
        Drawing { anchors.fill: parent; source: Theme.art + "scenery/shore.svg" }
        Repeater {
            model: water.widget.value

            Rectangle {
                required property int index
                readonly property real age: (water.phase + (index + 0.5) / water.widget.value) % 1

                x: water.spot.x - width / 2
                y: water.spot.y - height * flatten.yScale / 2
                width: age * (50 + 190 * water.stir)
                height: width
                radius: width / 2
                color: "transparent"
                border.color: Theme.moon
                border.width: 3
                opacity: 1 - age
                transform: Scale { id: flatten; yScale: 0.3 }
            }
        }
        // The line, from the rod's tip, and the float on its end.
        Rectangle {
            x: water.spot.x
            y: water.height * 0.15
            width: 1
            height: bob.y - y + 2
            color: Theme.quietText
        }
        Drawing {
            id: bob

            property real rest: water.widget.lit ? water.spot.y - 22 : water.height * 0.3

            x: water.spot.x - width / 2
            y: rest + Math.sin(water.phase * 2 * Math.PI * water.widget.value) * 8 * water.stir
            width: 16
            height: 30
            source: Theme.art + "scenery/float.svg"
            Behavior on rest { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        }
        PictureView {
            x: water.spot.x - size / 2
            y: bob.y + bob.height
            widget: panel.landed
            size: Theme.largeIcon
        }
    }
    LogView { widget: panel.log; textColour: Theme.text; Layout.fillHeight: true }
    ButtonRow { widgets: [panel.cast, panel.reel]; main: panel.water.lit ? panel.reel : panel.cast }
}
