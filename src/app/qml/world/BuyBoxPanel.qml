import QtQuick
import "../controls"

Dialog {
    Subject {
        picture: panel.icon
        title: panel.title

        LabelView { widget: panel.count }
        LabelView { widget: panel.total; color: Theme.accent }
    }
    SliderView { widget: panel.quantity }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
