import QtQuick
import "../controls"

// Damage, rising and fading. The hits of one skill follow each other.
LabelView {
    id: number

    required property var row
    required property int index

    widget: row
    y: 48
    opacity: 0
    font.pixelSize: Theme.headingSize + 2
    leftPadding: Theme.gap / 2
    rightPadding: leftPadding
    Component.onCompleted: {
        delay.duration = 190 * Math.min(index, 4);
        rise.start();
    }

    // It rises across the fighter's name and the hit before it.
    Rectangle { anchors.fill: parent; z: -1; radius: Theme.radius; color: Qt.alpha(Theme.surround, 0.85) }
    SequentialAnimation {
        id: rise

        PauseAnimation { id: delay }
        ParallelAnimation {
            NumberAnimation { target: number; property: "y"; to: -4; duration: 900; easing.type: Easing.OutQuad }
            NumberAnimation { target: number; property: "opacity"; from: 1; to: 0; duration: 1100; easing.type: Easing.InQuart }
        }
    }
}
