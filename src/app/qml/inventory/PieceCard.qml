import QtQuick
import QtQuick.Layouts
import "../controls"

// A new piece of equipment, on a card tinted in its rarity.
Card {
    id: card

    required property var widget
    readonly property color ink: widget.icon.frameColour

    visible: widget.shown
    padding: Theme.margin + Theme.gap
    spacing: Theme.margin
    color: Qt.tint(Theme.well, Qt.rgba(ink.r, ink.g, ink.b, 0.07))
    border.color: ink
    border.width: 2

    PictureView { widget: card.widget.icon; size: Theme.portrait; Layout.alignment: Qt.AlignHCenter }
    LabelView {
        widget: card.widget.details
        lineHeight: 0.85
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
}
