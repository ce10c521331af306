import QtQuick.Layouts
import "../controls"

Dialog {
    title: "今日行情"

    Scroll {
        LabelView { widget: panel.news; Layout.fillWidth: true }
    }
    ButtonRow { widgets: [panel.close] }
}
