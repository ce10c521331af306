import QtQuick
import QtQuick.Templates as T

// A button without a look of its own: the base of everything that hands a tap to a widget.
T.AbstractButton {
    id: control

    required property var widget

    function onColumn(x, y) {
        const point = mapToItem(Theme.column, x, y);
        return Qt.point(point.x / Theme.canvasWidth, (Theme.column.height - point.y) / Theme.canvasWidth);
    }

    visible: widget.shown
    enabled: widget.enabled
    opacity: widget.enabled ? 1 : 0.4
    focusPolicy: Qt.TabFocus
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.Button
    Accessible.name: widget.text || widget.widgetName

    onClicked: widget.tap(onColumn(pressX, pressY), onColumn(width / 2, height / 2))
    onDownChanged: widget.press(down)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
