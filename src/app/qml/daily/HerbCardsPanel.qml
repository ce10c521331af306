import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "采药"

    LabelView { widget: panel.time; color: Theme.accent }
    BarView { widget: panel.timeLeft; implicitHeight: 8; fill: share < 0.25 ? Theme.main : Theme.accent }
    Item {
        id: meadow
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            anchors.centerIn: parent
            visible: panel.cards.rowCount === 0
            spacing: Theme.margin

            Drawing { x: 60; width: 180; height: 180; source: Theme.art + "HerbCard0.svg" }
            Note {
                width: 300
                text: "限时翻出六对药草。时间越紧，收获越好；毒术越高，越容易逮到毒物。"
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Grid {
            columns: 3
            spacing: Theme.gap

            RowRepeater {
                widget: panel.cards

                Tappable {
                    id: card

                    required property var row
                    property real turn: row.lit ? 1 : -1 // from its back to its face

                    widget: row
                    width: (meadow.width - 2 * Theme.gap) / 3
                    height: (meadow.height - 3 * Theme.gap) / 4
                    Behavior on turn { NumberAnimation { duration: 80 } }

                    background: Box {
                        color: card.turn > 0 ? Theme.text : card.down ? Theme.pressed : Theme.felt
                        border.color: card.visualFocus ? Theme.accent : Theme.outline
                        border.width: 2
                        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(card.turn) }

                        Drawing {
                            anchors.fill: parent
                            anchors.margins: Theme.gap
                            source: card.turn > 0 ? card.row.drawing : Theme.art + "HerbCardBack.svg"
                        }
                    }
                }
            }
        }
    }
    ButtonGrid { widget: panel.difficulties; main: panel.cards.rowCount === 0 }
}
