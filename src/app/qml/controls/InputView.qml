import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.TextField {
    id: field

    required property var widget
    property var confirm: null // the button that Enter taps

    visible: widget.shown
    enabled: widget.enabled
    text: widget.text
    onTextEdited: widget.type(text)
    onAccepted: confirm?.tap(Qt.point(0, 0), Qt.point(0, 0))

    implicitHeight: Theme.touch
    leftPadding: Theme.inset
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

    background: Box {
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
