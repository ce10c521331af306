import "../controls"

Dialog {
    ProseView { widget: panel.summary }
    ButtonRow { widgets: [panel.close] }
}
