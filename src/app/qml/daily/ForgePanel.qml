import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    component Page: ColumnLayout {
        id: page

        required property var widget

        visible: widget.shown
        spacing: Theme.gap

        Scenery { source: Theme.art + "scenery/anvil.svg" }
        Scroll {
            Layout.maximumHeight: implicitHeight

            Note { text: "等级越高，用料越多" }
            ChoiceView { widget: page.widget.level; columns: 4 }
            Note { text: "材料越好，品质越高"; Layout.topMargin: Theme.gap }
            ChoiceView { widget: page.widget.quality; columns: 3 }
        }
        Card {
            RowLayout {
                spacing: Theme.margin

                PictureView { widget: page.widget.material; size: Theme.largeIcon }
                ColumnLayout {
                    LabelView { widget: page.widget.use; Layout.fillWidth: true }
                    LabelView { widget: page.widget.held; color: Theme.quietText; Layout.fillWidth: true }
                }
            }
        }
        ButtonRow { widgets: [page.widget.make]; main: page.widget.make }
    }

    title: "打造"

    ChoiceView { widget: panel.ware }
    Page { widget: panel.weapons }
    Page { widget: panel.clothing }
}
