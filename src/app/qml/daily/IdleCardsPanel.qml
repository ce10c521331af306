import QtQuick.Layouts
import "../controls"

Sheet {
    title: "选择挂机卡"

    RowList {
        widget: panel.cards
        emptyText: "没有挂机卡：签到、寻宝、战斗都能得到"

        delegate: RowCard {
            id: card

            PictureView { widget: card.row.icon }
            LabelView { widget: card.row.title; Layout.fillWidth: true }
            ButtonView { widget: card.row.place; main: true }
        }
    }
}
