import QtQuick.Layouts
import "../controls"

Dialog {
    title: "改名"

    Note { text: "改名卡已用去。若不想改，填回原名即可。"; Layout.fillWidth: true }
    InputView { widget: panel.heroName; placeholderText: "新名字"; confirm: panel.confirm }
    ButtonRow { widgets: [panel.confirm]; main: panel.confirm }
}
