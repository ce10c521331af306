import QtQuick

// Moves a flickable by the arrow and page keys, wherever the focus is.
Item {
    id: scroller

    required property Flickable view

    component Step: Shortcut {
        required property real distance

        function go() {
            const last = scroller.view.originY + scroller.view.contentHeight - scroller.view.height;
            scroller.view.contentY = Math.max(scroller.view.originY, Math.min(scroller.view.contentY + distance, last));
        }

        enabled: scroller.enabled && scroller.visible && scroller.view.contentHeight > scroller.view.height
        onActivated: go()
        onActivatedAmbiguously: go()
    }

    Step { sequence: "Up"; distance: -Theme.touch }
    Step { sequence: "Down"; distance: Theme.touch }
    Step { sequence: "PgUp"; distance: Theme.touch - scroller.view.height }
    Step { sequence: "PgDown"; distance: scroller.view.height - Theme.touch }
}
