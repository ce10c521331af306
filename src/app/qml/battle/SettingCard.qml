import QtQuick
import QtQuick.Layouts
import "../controls"

// A setting that is on or off: its name, what it does, and a switch.
Tappable {
    id: setting

    property alias note: note.text

    padding: Theme.margin
    Accessible.role: Accessible.CheckBox
    Accessible.checked: widget.lit
    Layout.fillWidth: true

    background: ButtonFace { button: setting; restColour: Theme.card; edgeColour: Theme.cardEdge }
    contentItem: RowLayout {
        spacing: Theme.margin

        ColumnLayout {
            LabelView { widget: setting.widget }
            Note { id: note; Layout.fillWidth: true }
        }
        Rectangle {
            implicitWidth: 48
            implicitHeight: 26
            radius: height / 2
            color: setting.widget.lit ? Theme.main : Theme.well
            border.color: Theme.outline

            Rectangle {
                x: setting.widget.lit ? parent.width - width - y : y
                y: 3
                width: parent.height - 2 * y
                height: width
                radius: width / 2
                color: setting.widget.lit ? Theme.text : Theme.quietText
                Behavior on x { NumberAnimation { duration: Theme.fadeTime } }
            }
        }
    }
}
