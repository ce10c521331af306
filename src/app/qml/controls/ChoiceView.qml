import QtQuick
import QtQuick.Layouts

// Every option of a choice at once, the chosen one lit. In one row it serves as a row of tabs.
GridLayout {
    id: choice

    required property var widget

    visible: widget.shown
    enabled: widget.enabled
    columns: Math.max(1, widget.options.length)
    columnSpacing: Theme.gap / 2
    rowSpacing: Theme.gap / 2
    Layout.fillWidth: true
    Layout.fillHeight: false

    Repeater {
        model: choice.widget.options

        Chip {
            required property int index
            required property string modelData

            text: modelData
            lit: choice.widget.value === index
            onClicked: choice.widget.move(index)
            horizontalPadding: 0
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
}
