import QtQuick
import QtQuick.Layouts

// Lines of text in a well, following the newest.
Rectangle {
    id: well

    required property var widget
    property bool followsKeys: false
    property color textColour: Theme.quietText
    property int textSize: Theme.noteSize
    property string emptyText

    visible: widget.shown
    radius: Theme.radius
    color: Theme.well
    Layout.fillWidth: true

    RowList {
        id: lines

        anchors.fill: parent
        anchors.margins: Theme.gap + 2
        widget: well.widget
        emptyText: well.emptyText
        followsKeys: well.followsKeys
        onHeightChanged: Qt.callLater(positionViewAtEnd)

        Connections {
            target: well.widget
            // When a full log drops its oldest lines, the view draws nothing until it has moved.
            function onChanged() {
                lines.positionViewAtBeginning();
                lines.positionViewAtEnd();
            }
        }
        delegate: LabelView {
            required property var row

            widget: row
            width: lines.width - Theme.gap
            color: well.textColour
            font.pixelSize: well.textSize
        }
    }
}
