import QtQuick.Layouts

// A label of any length, to be read at leisure.
Scroll {
    property alias widget: label.widget

    LabelView {
        id: label
        lineHeight: Theme.leading
        rightPadding: Theme.gap
        Layout.fillWidth: true
    }
}
