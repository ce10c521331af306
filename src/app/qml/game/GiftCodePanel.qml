import QtQuick.Layouts
import "../controls"

Dialog {
    title: "领取礼包"

    Note { text: "每个礼包码在一份存档里只能兑换一次。"; Layout.fillWidth: true }
    InputView { widget: panel.code; placeholderText: "礼包码"; confirm: panel.confirm }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
