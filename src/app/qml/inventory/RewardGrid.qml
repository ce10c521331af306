import QtQuick
import QtQuick.Layouts
import "../controls"

// Reward cards, three to a line. It keeps its size until the last is claimed, so that the next
// card always comes to lie under the finger.
Scroll {
    id: view

    required property var widget
    readonly property int across: 3
    readonly property int cardWidth: Math.floor((width - (across - 1) * Theme.gap) / across)
    readonly property int cardHeight: 146
    property int dealt: 0

    visible: widget.shown

    Grid {
        columns: view.across
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(view.dealt, columns) * (view.cardWidth + spacing) - spacing
        Layout.preferredHeight: Math.ceil(view.dealt / columns) * (view.cardHeight + spacing) - spacing

        RowRepeater {
            function focusFirst() { if (view.enabled) itemAt(0)?.forceActiveFocus(Qt.TabFocusReason); }

            widget: view.widget
            onCountChanged: view.dealt = count === 0 ? 0 : Math.max(view.dealt, count)
            onItemRemoved: (index, item) => { if (item.visualFocus) Qt.callLater(focusFirst); }

            Tappable {
                id: card

                required property var row

                widget: row
                width: view.cardWidth
                height: view.cardHeight
                padding: Theme.gap / 2
                topPadding: Theme.gap

                background: ButtonFace { button: card; restColour: Theme.well }
                contentItem: ColumnLayout {
                    spacing: Theme.gap / 2

                    LabelView {
                        widget: card.row.kind
                        color: Theme.quietText
                        font.pixelSize: Theme.smallSize
                        Layout.alignment: Qt.AlignHCenter
                    }
                    PictureView { widget: card.row.icon; size: Theme.mediumIcon; Layout.alignment: Qt.AlignHCenter }
                    LabelView {
                        widget: card.row
                        font.pixelSize: Theme.noteSize
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
}
