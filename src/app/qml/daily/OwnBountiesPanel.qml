import "../controls"

Dialog {
    title: "当前悬赏"

    ProseView { widget: panel.summary }
    ButtonRow { widgets: [panel.close] }
}
