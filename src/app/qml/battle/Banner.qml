import QtQuick
import "../controls"

// A word or two that pops up on a fighter's card.
Box {
    id: banner

    required property var widget

    visible: widget.shown
    width: words.width + 2 * Theme.gap
    height: words.height + 4
    radius: height / 2
    color: Theme.surround
    border.color: Theme.outline

    LabelView { id: words; anchors.centerIn: parent; widget: banner.widget; font.pixelSize: Theme.noteSize }
    Connections {
        target: banner.widget
        function onReplayed() { pop.restart(); }
    }
    NumberAnimation { id: pop; target: banner; property: "scale"; from: 0.5; to: 1; duration: 200; easing.type: Easing.OutBack }
}
