import "../controls"

Dialog {
    Subject {
        picture: panel.icon
        title: panel.title

        LabelView { widget: panel.price; color: Theme.accent; visible: widget.shown && widget.text !== "" }
        LabelView { widget: panel.quantity.count; visible: panel.quantity.shown }
        LabelView { widget: panel.quantity.total; visible: panel.quantity.shown; color: Theme.accent }
    }
    SliderView { widget: panel.quantity.slider; visible: panel.quantity.shown }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
