import "../controls"

Dialog {
    ButtonRow { widgets: [panel.close, panel.view, panel.act]; main: panel.act }
}
