import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "账号登录"

    Card {
        padding: Theme.margin

        Note { text: "账号" }
        InputView { widget: panel.account; placeholderText: "用于登录和聊天"; maximumLength: 32 }
        Note { text: "密码" }
        InputView {
            widget: panel.password
            placeholderText: "不会保存在本机"
            echoMode: TextInput.Password
            confirm: panel.login
        }
        ButtonView { widget: panel.login; main: true; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
    }
    Card {
        padding: Theme.margin

        Note { text: "初来乍到，或是忘了密码？再填上邮箱。"; Layout.fillWidth: true }
        InputView { widget: panel.email; placeholderText: "邮箱"; inputMethodHints: Qt.ImhEmailCharactersOnly }
        ButtonRow { widgets: [panel.reset, panel.signUp] }
    }
    Item { Layout.fillHeight: true }
    NoteView { widget: panel.hint; Layout.fillWidth: true }
}
