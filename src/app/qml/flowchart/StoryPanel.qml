import QtQuick
import QtQuick.Layouts
import "../controls"

PanelView {
    id: story

    backdrop: Theme.veil

    Tappable {
        anchors.fill: parent
        widget: story.panel.next
        focus: visible
    }
    Box {
        id: box

        readonly property real lowest: story.height - Theme.margin - choices.height - Theme.margin - height

        x: Theme.gap
        y: Math.min(Math.round(story.height * 0.46), lowest)
        width: story.width - 2 * x
        height: Math.max(188, line.y + line.height + 2 * Theme.margin)
        visible: story.panel.box.shown
        radius: Theme.radius + 2
        color: Theme.card
        border.color: Theme.accent

        PictureView { x: 14; y: -34; widget: story.panel.box.portrait; size: Theme.largeIcon }
        LabelView {
            x: 102
            y: 12
            width: box.width - x - Theme.margin
            widget: story.panel.box.speaker
            color: Theme.accent
            font.pixelSize: Theme.headingSize
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        LabelView {
            id: line
            x: 18
            y: story.panel.box.portrait.shown ? 58 : 26
            width: box.width - 2 * x
            widget: story.panel.box.line
            font.pixelSize: Theme.leadSize
            lineHeight: 1.4
        }
        Caption {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin - 2
            visible: story.panel.next.shown && line.widget.value >= line.widget.maximum
            text: "▼"
            color: Theme.accent
            font.pixelSize: Theme.smallSize
        }
    }
    Scroll {
        id: choices
        anchors.top: box.bottom
        anchors.topMargin: Theme.margin
        x: box.x
        width: box.width
        height: Math.min(contentHeight, story.height - box.height - 5 * Theme.margin)

        RowRepeater {
            widget: story.panel.choices

            ButtonView {
                required property var row

                widget: row
                alignment: Text.AlignLeft
                restColour: Theme.card
                Layout.fillWidth: true
            }
        }
    }
}
