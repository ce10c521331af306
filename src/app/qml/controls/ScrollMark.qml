import QtQuick

// Shows how much of a flickable is in view, when not all of it is.
Rectangle {
    required property Flickable view

    parent: view
    visible: view.visibleArea.heightRatio < 0.999
    x: view.width - width
    y: Math.max(0, view.visibleArea.yPosition) * (view.height - height + span)
    z: 1
    readonly property real span: view.visibleArea.heightRatio * view.height
    width: 3
    height: Math.max(Theme.margin, span)
    radius: 1
    color: Theme.outline
}
