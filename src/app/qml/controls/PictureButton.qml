import QtQuick

Tappable {
    id: control

    property real size: Theme.icon

    contentItem: Item {
        implicitWidth: control.size
        implicitHeight: control.size

        PictureView {
            anchors.centerIn: parent
            widget: control.widget
            size: control.size
            scale: control.down ? 0.94 : 1
            border.width: control.visualFocus || control.widget.lit ? 3 : Theme.line
            border.color: control.visualFocus ? Theme.text : control.widget.lit ? Theme.accent : ink
        }
    }
}
