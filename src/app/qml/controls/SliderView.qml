import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A slider, with a button at each end for single steps.
RowLayout {
    id: control

    required property var widget

    visible: widget.shown
    enabled: widget.enabled
    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: false

    Chip {
        text: "－"
        autoRepeat: true
        onClicked: control.widget.move(control.widget.value - 1)
    }
    T.Slider {
        id: slider

        from: control.widget.minimum
        to: control.widget.maximum
        value: control.widget.value
        stepSize: 1
        onMoved: control.widget.move(value)
        implicitHeight: Theme.touch
        Accessible.name: control.widget.widgetName
        Layout.fillWidth: true

        background: Rectangle {
            y: (slider.height - height) / 2
            width: slider.width
            height: 6
            radius: 3
            color: Theme.border

            Rectangle {
                width: slider.position * parent.width
                height: parent.height
                radius: 3
                color: Theme.accent
            }
        }
        handle: Rectangle {
            x: slider.position * (slider.width - width)
            y: (slider.height - height) / 2
            implicitWidth: 26
            implicitHeight: 26
            radius: 13
            color: slider.pressed || slider.visualFocus ? Theme.accent : Theme.text
        }
    }
    Chip {
        text: "＋"
        autoRepeat: true
        onClicked: control.widget.move(control.widget.value + 1)
    }
}
