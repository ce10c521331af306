import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    title: "公告"

    Scroll {
        LabelView { widget: panel.announcement; lineHeight: 1.2; Layout.fillWidth: true }
    }
    ButtonRow { widgets: [panel.close] }
}
