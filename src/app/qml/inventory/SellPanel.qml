import QtQuick.Layouts
import "../controls"

Dialog {
    title: "出售"

    RowLayout {
        spacing: Theme.margin

        PictureView { widget: panel.icon; size: 64 }
        ColumnLayout {
            LabelView { widget: panel.title; font.pixelSize: Theme.headingSize; Layout.fillWidth: true }
            LabelView { widget: panel.price; color: Theme.accent }
        }
    }
    ColumnLayout {
        visible: panel.quantity.shown

        RowLayout {
            LabelView { widget: panel.quantity.count; Layout.fillWidth: true }
            LabelView { widget: panel.quantity.total; color: Theme.accent }
        }
        SliderView { widget: panel.quantity.slider }
    }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
