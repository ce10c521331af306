import QtQuick.Layouts
import "../controls"

Dialog {
    LabelView { widget: panel.caption; Layout.fillWidth: true }
    BarView { widget: panel.bar; implicitHeight: 10 }
}
