import QtQuick.Layouts
import "../controls"

Dialog {
    title: "关于 Vantrell"

    Scroll {
        LabelView { widget: panel.about; lineHeight: 1.25; Layout.fillWidth: true }
    }
    ButtonRow { widgets: [panel.close] }
}
