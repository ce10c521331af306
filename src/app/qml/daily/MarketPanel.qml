import QtQuick
import QtQuick.Layouts
import "../controls"
import "../inventory"

Sheet {
    component Question: Card {
        id: question

        required property var widget

        visible: widget.shown
        padding: Theme.inset
        border.color: Theme.accent

        RowLayout {
            HeadingView { widget: question.widget.subject }
            // Tall enough for three lines, so that the slider stays under the finger.
            LabelView {
                widget: question.widget.preview
                verticalAlignment: Text.AlignVCenter
                Layout.preferredWidth: 170
                Layout.minimumHeight: 66
            }
        }
        SliderView { widget: question.widget.quantity }
        ButtonRow { widgets: [question.widget.close, question.widget.confirm]; main: question.widget.confirm }
    }

    title: "市场"

    ChoiceView { widget: panel.tabs }
    GoodsList { widget: panel.goods; emptyText: "今天没有开市" }
    GoodsList { widget: panel.depot; emptyText: "仓库里只有老鼠" }
    Question { widget: panel.expand }
    Question { widget: panel.buy }
    Question { widget: panel.sell }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        LabelView { widget: panel.capacity; Layout.fillWidth: true }
        ButtonView { widget: panel.showExpand }
        ButtonView { widget: panel.showNews }
    }
}
