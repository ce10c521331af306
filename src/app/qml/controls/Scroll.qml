import QtQuick
import QtQuick.Layouts

// A column that scrolls when it is taller than its room.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    onVisibleChanged: contentY = 0
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        id: column
        width: view.width
        spacing: Theme.gap
    }
    FocusFollower { view: view }
    KeyScroller { view: view }
    ScrollMark { view: view }
}
