import QtQuick
import QtQuick.Layouts
import "../controls"

// A button with its drawing over its caption; one of several of equal width.
Tappable {
    id: control

    padding: Theme.gap
    font.pixelSize: Theme.noteSize
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    contentItem: ColumnLayout {
        spacing: 2

        Drawing {
            source: control.widget.drawing
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 1
        }
        LabelView {
            widget: control.widget
            font.pixelSize: control.font.pixelSize
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
    background: ButtonFace {
        button: control
        lit: control.widget.lit
        restColour: Theme.card
    }
}
