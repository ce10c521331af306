import QtQuick
import QtQuick.Layouts
import "../controls"

// One of the two pieces that are compared.
Card {
    id: side

    required property var widget
    property alias heading: heading.text

    color: Theme.well
    padding: Theme.gap + 2
    Layout.preferredWidth: 1
    Layout.fillHeight: true

    Note { id: heading; Layout.alignment: Qt.AlignHCenter }
    PictureView { widget: side.widget.icon; size: Theme.largeIcon; Layout.alignment: Qt.AlignHCenter }
    LabelView {
        readonly property bool bare: !side.widget.icon.shown

        widget: side.widget.details
        color: bare ? Theme.quietText : Theme.text
        font.pixelSize: Theme.noteSize
        horizontalAlignment: bare ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: bare ? Text.AlignVCenter : Text.AlignTop
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
