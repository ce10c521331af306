import QtQuick
import QtQuick.Layouts
import "../controls"

PanelView {
    Landscape { width: parent.width; height: 200; opacity: 0.4 }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 150
        spacing: Theme.margin

        LabelView { widget: panel.title; font.pixelSize: Theme.titleSize; Layout.alignment: Qt.AlignHCenter }
        Note { text: "这一程江湖到此为止。读取存档，还能从头再战。"; Layout.alignment: Qt.AlignHCenter }
        SlotList { widget: panel.slots }
        ButtonRow { widgets: [panel.back] }
    }
}
