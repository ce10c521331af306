import QtQuick
import QtQuick.Templates as T

// A small button that is a part of a larger control, and has no widget of its own.
T.AbstractButton {
    id: chip

    property bool lit: false

    focusPolicy: Qt.TabFocus
    horizontalPadding: Theme.inset
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Caption {
        text: chip.text
        textFormat: Text.StyledText
        wrapMode: Text.NoWrap
        color: chip.lit ? Theme.accent : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: ButtonFace {
        button: chip
        lit: chip.lit
        edgeColour: Theme.border
    }
}
