import QtQuick
import QtQuick.Layouts

// A scrolling list. Its delegate declares `required property var row`. It keeps its place when
// the rows are rebuilt, and returns to the top when the widget is replayed.
ListView {
    id: list

    required property var widget
    property string emptyText: "空空如也"
    property alias followsKeys: keys.enabled

    visible: widget.shown
    model: widget.rowModel
    spacing: Theme.gap - 2
    clip: true
    cacheBuffer: 0
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    Layout.fillWidth: true
    Layout.fillHeight: true

    Connections {
        target: list.widget
        function onReplayed() { list.positionViewAtBeginning(); }
    }
    FocusFollower { view: list }
    KeyScroller { id: keys; view: list }
    ScrollMark { view: list }
    Note {
        parent: list
        anchors.centerIn: parent
        visible: list.widget.rowCount === 0
        text: list.emptyText
    }
}
