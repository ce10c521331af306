import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    title: "获得奖励"

    RewardGrid { widget: panel.cards; visible: panel.cards.rowCount > 0 }
    Note {
        text: panel.close.shown ? "奖励已全部领取" : "点击卡片，逐一领取"
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    ButtonRow { widgets: [panel.close]; main: panel.close; visible: panel.close.shown }
}
