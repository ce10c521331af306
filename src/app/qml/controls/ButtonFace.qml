import QtQuick

// The background of a button in each of its states.
Box {
    required property var button
    property bool main: false
    property bool lit: false
    property color restColour: "transparent"
    property color edgeColour: Theme.outline

    radius: Theme.radius - 2
    color: main ? (button.down ? Qt.darker(Theme.main, 1.35) : Theme.main)
                : button.down || lit ? Theme.pressed : restColour
    border.width: button.visualFocus ? 2 : main || edgeColour.a === 0 && !lit ? 0 : Theme.line
    border.color: button.visualFocus || lit ? Theme.accent : edgeColour
}
