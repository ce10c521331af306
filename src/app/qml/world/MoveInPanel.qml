import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    title: "邀请入住"

    LabelView { widget: panel.owned; color: Theme.quietText; Layout.fillWidth: true }
    InputView { widget: panel.houseName; placeholderText: "房子的名字"; confirm: panel.confirm }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
