import "../controls"

Dialog {
    title: "今日行情"

    ProseView { widget: panel.news }
    ButtonRow { widgets: [panel.close] }
}
