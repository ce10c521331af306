import QtQuick
import QtQuick.Layouts

// Buttons of equal width side by side.
RowLayout {
    id: bar

    required property var widgets
    property var main: null // the one of them that is drawn as the main button

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: false

    Repeater {
        model: bar.widgets.length

        ButtonView {
            required property int index

            widget: bar.widgets[index]
            main: widget === bar.main
            horizontalPadding: Theme.gap / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
}
