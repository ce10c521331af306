import QtQuick
import "../controls"

// A button that looks and answers like ButtonView, made of QtQuick alone. The module that the
// other buttons are made of takes longer to load than all else on the title, whose first frame
// would wait for it; the first panel that needs it loads it.
MouseArea {
    id: control

    required property var widget
    property bool main: false
    readonly property bool down: pressed || keyDown
    readonly property bool visualFocus: activeFocus // only the keyboard gives it the focus
    property bool keyDown: false

    function onColumn(x, y) {
        const point = mapToItem(Theme.column, x, y);
        return Qt.point(point.x / Theme.canvasWidth, (Theme.column.height - point.y) / Theme.canvasWidth);
    }
    function tap(x, y) { widget.tap(onColumn(x, y), onColumn(width / 2, height / 2)); }

    visible: widget.shown
    enabled: widget.enabled
    opacity: widget.enabled ? 1 : 0.4
    activeFocusOnTab: true
    implicitWidth: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.margin)
    implicitHeight: Math.max(Theme.touch, label.implicitHeight + 2 * (Theme.gap + 2))
    Accessible.role: Accessible.Button
    Accessible.name: widget.text || widget.widgetName
    Accessible.onPressAction: tap(width / 2, height / 2)

    onClicked: mouse => tap(mouse.x, mouse.y)
    onDownChanged: widget.press(down)
    Keys.onReturnPressed: tap(width / 2, height / 2)
    Keys.onEnterPressed: tap(width / 2, height / 2)
    Keys.onPressed: event => { if (event.key === Qt.Key_Space && !event.isAutoRepeat) keyDown = true; }
    Keys.onReleased: event => {
        if (event.key !== Qt.Key_Space || event.isAutoRepeat || !keyDown) return;
        keyDown = false;
        tap(width / 2, height / 2);
    }
    onActiveFocusChanged: keyDown = false

    ButtonFace {
        anchors.fill: parent
        button: control
        main: control.main
        lit: control.widget.lit
    }
    LabelView {
        id: label
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        widget: control.widget
        color: control.widget.lit && !control.main ? Theme.accent : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
