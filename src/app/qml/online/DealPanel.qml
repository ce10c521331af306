import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    Subject {
        picture: panel.icon
        title: panel.title

        NoteView { widget: panel.terms; Layout.fillWidth: true }
    }
    InputView {
        widget: panel.price
        placeholderText: "定价（1至10000武林币）"
        inputMethodHints: Qt.ImhDigitsOnly
        confirm: panel.confirm
    }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
