import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "战斗设置"

    SettingCard { widget: panel.simpleSkill; note: "战斗中点选武功后直接施放。" }
    SettingCard { widget: panel.simpleBattle; note: "省去每次行动前后的提示与停顿。" }
    Item { Layout.fillHeight: true }
}
