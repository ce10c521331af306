import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    RowLayout {
        spacing: Theme.margin
        Layout.fillHeight: false
        PictureView { widget: panel.icon; size: 76 }
        ColumnLayout {
            LabelView { widget: panel.title; font.pixelSize: Theme.headingSize; Layout.fillWidth: true }
            LabelView { widget: panel.count }
            LabelView { widget: panel.total; color: Theme.accent }
        }
    }
    SliderView { widget: panel.quantity }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
