import QtQuick

// All rows of a short list at once, for a layout or a positioner to arrange.
Repeater {
    required property var widget

    model: widget.rowModel
}
