import QtQuick.Layouts
import "../controls"

Dialog {
    HeadingView { widget: panel.title }
    LabelView { widget: panel.told; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
