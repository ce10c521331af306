import QtQuick
import QtQuick.Layouts
import "../controls"
import "../inventory"

Sheet {
    title: "出售装备"

    LabelView { widget: panel.purse; color: Theme.accent; Layout.alignment: Qt.AlignRight }
    GoodsList { widget: panel.pieces; emptyText: "没有闲置的装备" }
}
