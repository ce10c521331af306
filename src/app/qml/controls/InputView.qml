import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.TextField {
    id: field

    required property var widget

    visible: widget.shown
    enabled: widget.enabled
    text: widget.text
    onTextEdited: widget.type(text)

    implicitHeight: Theme.touch
    leftPadding: Theme.margin - 4
    rightPadding: leftPadding
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.background
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    selectByMouse: true
    Accessible.name: placeholderText
    Layout.fillWidth: true

    background: Rectangle {
        radius: Theme.radius - 2
        color: Theme.well
        border.color: field.activeFocus ? Theme.accent : Theme.border

        Note {
            x: field.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
        }
    }
}
