import "../controls"

Dialog {
    title: "关于 Vantrell"

    ProseView { widget: panel.about }
    ButtonRow { widgets: [panel.close] }
}
