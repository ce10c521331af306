import QtQuick
import "../controls"

// A fighter with all that happens to it. A tap lays its states over it.
Tappable {
    id: card

    required property var row
    property bool wide: false // the portrait beside the bars, not above them

    widget: row
    implicitHeight: 114
    Accessible.name: row.title.text

    background: Box {
        color: card.down ? Theme.pressed : Theme.card
        border.color: card.row.lit || card.visualFocus ? Theme.accent : Theme.cardEdge
        border.width: card.row.lit || card.visualFocus ? 2 : Theme.line

        Rectangle { id: wound; anchors.fill: parent; radius: parent.radius; color: Theme.hp; opacity: 0 }
    }
    Connections {
        target: card.row
        function onReplayed() { flinch.restart(); }
    }
    ParallelAnimation {
        id: flinch
        NumberAnimation { target: wound; property: "opacity"; from: 0.5; to: 0; duration: 360 }
        NumberAnimation { target: portrait; property: "x"; from: 0; to: Theme.gap; duration: 360; easing.type: Easing.OutElastic }
    }

    Item {
        anchors.fill: parent
        opacity: card.row.hp.value > 0 ? 1 : 0.35
        Behavior on opacity { NumberAnimation { duration: 400 } }

        PictureView {
            id: portrait
            x: Theme.gap
            y: Theme.gap
            widget: card.row.portrait
            size: card.wide ? card.height - 2 * Theme.gap : Theme.icon
        }
        NameView {
            id: title
            x: portrait.width + 2 * Theme.gap
            y: card.wide ? 12 : Theme.gap
            width: card.width - x - Theme.gap - (card.wide ? level.width + Theme.gap : 0)
            widget: card.row.title
            font.pixelSize: card.wide ? Theme.headingSize : Theme.bodySize
        }
        LabelView {
            id: level
            x: card.wide ? card.width - width - Theme.gap - 4 : title.x
            y: card.wide ? 16 : 38
            widget: card.row.level
            color: Theme.quietText
            font.pixelSize: Theme.smallSize
        }
        Row {
            id: icons

            readonly property int size: 20
            readonly property int count: card.row.icons.rowCount

            x: card.wide ? title.x : level.x + level.width + Theme.gap / 2
            y: card.wide ? 41 : 36
            // Too many for the line overlap.
            spacing: Math.min(2, (card.width - x - Theme.gap - count * size) / Math.max(count - 1, 1))

            RowRepeater {
                widget: card.row.icons

                Drawing {
                    required property var row

                    width: icons.size
                    height: icons.size
                    source: row.drawing
                }
            }
        }
        Column {
            x: card.wide ? title.x : Theme.gap
            y: card.height - height - Theme.gap
            width: card.width - x - Theme.gap
            spacing: 5

            AmountBar { widget: card.row.hp; fill: Theme.hp; width: parent.width }
            AmountBar { widget: card.row.mp; fill: Theme.mp; width: parent.width }
        }
    }

    StateList { anchors.fill: parent; widget: card.row.states }
    Banner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -Theme.gap
        widget: card.row.caption
    }
    Banner {
        x: portrait.x + (portrait.width - width) / 2
        y: portrait.y + (portrait.height - height) / 2
        widget: card.row.notice
    }
    RowRepeater {
        widget: card.row.numbers

        FloatingNumber { anchors.right: parent.right; anchors.rightMargin: Theme.gap }
    }
}
