import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    PictureView { widget: panel.portrait; size: Theme.portrait; Layout.alignment: Qt.AlignHCenter }
    ColumnLayout {
        spacing: 2
        LabelView { widget: panel.title; font.pixelSize: Theme.headingSize + 4; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        NoteView { widget: panel.kind; Layout.alignment: Qt.AlignHCenter }
    }
    ButtonRow { widgets: [panel.talk]; main: panel.talk }
    ButtonRow { widgets: [panel.trade, panel.gift, panel.steal, panel.fight] }
    ButtonRow { widgets: [panel.close] }
}
