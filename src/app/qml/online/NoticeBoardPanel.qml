import QtQuick
import "../controls"

Dialog {
    title: "公告"

    ProseView { widget: panel.announcement }
    ButtonRow { widgets: [panel.close] }
}
