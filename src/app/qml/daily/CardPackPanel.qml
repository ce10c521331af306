import QtQuick
import "../controls"
import "../inventory"

PanelView {
    id: pack

    // A card's side, which swings into view when it comes up.
    component Side: Tappable {
        id: side

        anchors.centerIn: parent
        width: 280
        height: 392
        focus: visible
        transform: Scale {
            origin.x: side.width / 2

            NumberAnimation on xScale { running: side.visible; from: 0.05; to: 1; duration: 220; easing.type: Easing.OutCubic }
        }
    }

    LabelView {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: back.top
        anchors.bottomMargin: 2 * Theme.margin
        widget: pack.panel.count
        color: Theme.accent
        font.pixelSize: Theme.titleSize
    }
    Side {
        id: back
        widget: pack.panel.back
        background: Drawing { source: back.widget.drawing }
    }
    Side {
        widget: pack.panel.card
        background: PieceCard { widget: pack.panel.card.piece }
    }
    Note {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: back.bottom
        anchors.topMargin: 2 * Theme.margin
        text: back.visible ? "点击翻开" : "已放入行囊，点击继续"
    }
}
