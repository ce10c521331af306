import QtQuick.Layouts
import "../controls"

Dialog {
    title: "批量出售"

    Note { text: "品质" }
    ChoiceView { widget: panel.rarities; columns: 3 }
    Note { text: "等级不高于" }
    ChoiceView { widget: panel.levels; columns: 3 }
    Note { text: "不分部位一并售出，穿在身上的除外。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
