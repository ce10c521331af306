import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    id: casino

    readonly property var dice: panel.diceArea
    readonly property var hands: panel.handArea

    component Verdict: LabelView {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Layout.fillWidth: true
        Layout.preferredHeight: 76
    }

    title: "罪恶深渊"

    ButtonRow { widgets: [panel.chooseDice, panel.chooseHands] }
    Rectangle {
        radius: 3 * Theme.radius
        color: Theme.felt
        border.color: Theme.outline
        border.width: 3
        Layout.fillWidth: true
        Layout.fillHeight: true

        Drawing {
            anchors.centerIn: parent
            visible: !casino.dice.shown && !casino.hands.shown
            width: 260
            height: 260
            source: Theme.art + "scenery/dice-cup.svg"
        }
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: casino.dice.shown
            spacing: 2 * Theme.margin

            Row {
                spacing: Theme.margin + 4
                Layout.alignment: Qt.AlignHCenter

                Die { widget: casino.dice.first }
                Die { widget: casino.dice.second }
                Die { widget: casino.dice.third }
            }
            Verdict { widget: casino.dice.result }
        }
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: casino.hands.shown

            Drawing {
                id: house

                readonly property var widget: casino.hands.house

                source: widget.shown ? widget.drawing : Theme.art + "Hand石头.svg"
                opacity: widget.shown ? 1 : 0.15
                rotation: 180
                Layout.preferredWidth: 180
                Layout.preferredHeight: 180
                Layout.alignment: Qt.AlignHCenter

                Connections {
                    target: house.widget
                    function onReplayed() { thrust.restart(); }
                }
                NumberAnimation on scale { id: thrust; running: false; from: 0.3; to: 1; duration: 240; easing.type: Easing.OutBack }
            }
            Verdict { widget: casino.hands.result }
        }
    }
    Note {
        text: casino.dice.shown ? "十点以内为小，十一点起为大，一赔一；三个同点，庄家通吃。"
              : casino.hands.shown ? "三局两胜。赢了得两倍注，输了赔三倍；头一把平局也算一局。"
              : "挑一张桌子坐下。筹码在老板那儿买，也在他那儿兑。"
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.fillHeight: false

        LabelView { widget: panel.chips; color: Theme.quietText; Layout.fillWidth: true }
        LabelView { widget: panel.stake; color: Theme.accent; font.pixelSize: Theme.headingSize; Layout.rightMargin: Theme.gap }
        ButtonView { widget: panel.bet; main: true; autoRepeat: true; Layout.preferredWidth: 110 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.minimumHeight: 96

        Repeater {
            model: [casino.dice.small, casino.dice.big]

            ButtonView {
                required property var modelData

                widget: modelData
                visible: casino.dice.shown
                restColour: Theme.card
                font.pixelSize: Theme.titleSize + 6
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        RowRepeater {
            widget: casino.hands.hands

            DrawnButton {
                required property var row

                widget: row
                visible: casino.hands.shown
                Layout.preferredHeight: 96
            }
        }
    }
}
