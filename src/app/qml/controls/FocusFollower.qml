import QtQuick

// Scrolls a flickable so that the keyboard's focus stays in view, with the next row beside it.
Connections {
    required property Flickable view

    target: view.Window.window

    function onActiveFocusItemChanged() {
        const item = view.Window.activeFocusItem;
        let parent = item;
        while (parent && parent !== view.contentItem)
            parent = parent.parent;
        if (!parent || item.visualFocus !== true)
            return;
        const top = item.mapToItem(view.contentItem, 0, 0).y;
        const wanted = Math.min(top - Theme.touch,
                                Math.max(view.contentY, top + item.height + Theme.touch - view.height));
        view.contentY = Math.max(view.originY, Math.min(wanted, view.originY + view.contentHeight - view.height));
    }
}
