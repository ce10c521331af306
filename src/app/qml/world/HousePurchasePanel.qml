import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    title: "购置房产"

    InputView { widget: panel.houseName; placeholderText: "给宅子起个名字" }
    Note { text: "建在何处" }
    ChoiceView { widget: panel.place; columns: 3 }
    Note { text: "现在反悔，金钱和声望如数退还。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
