import QtQuick
import "../controls"

Dialog {
    HeadingView { widget: panel.title }
    ProseView { widget: panel.body }
    ButtonRow { widgets: [panel.close, panel.remove] }
}
