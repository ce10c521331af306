import QtQuick.Layouts
import "../controls"

Dialog {
    title: "放弃这次挂机？"

    Note { text: "挂机卡不会退还，也得不到经验。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
