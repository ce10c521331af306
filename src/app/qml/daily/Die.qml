import QtQuick
import "../controls"

// Shows its label's number in pips, and tumbles while it is lit.
Item {
    id: die

    required property var widget

    width: 84
    height: 84
    Accessible.role: Accessible.StaticText
    Accessible.name: widget.text

    Drawing {
        id: cube
        width: die.width
        height: die.height
        source: Theme.art + "Die" + (die.widget.text || "6") + ".svg"
    }
    ParallelAnimation {
        running: die.widget.lit
        loops: Animation.Infinite
        alwaysRunToEnd: true

        RotationAnimation { target: cube; from: 0; to: 360; duration: 330 }
        SequentialAnimation {
            NumberAnimation { target: cube; property: "y"; to: -44; duration: 165; easing.type: Easing.OutQuad }
            NumberAnimation { target: cube; property: "y"; to: 0; duration: 165; easing.type: Easing.InQuad }
        }
    }
}
