import "../controls"

Dialog {
    HeadingView { widget: panel.title }
    ProseView { widget: panel.letter }
    ButtonRow { widgets: [panel.close] }
}
