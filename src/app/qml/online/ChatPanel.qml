import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "世界聊天"

    LogView {
        widget: panel.lines
        textColour: Theme.text
        textSize: Theme.bodySize
        emptyText: "还没有人说话"
        followsKeys: true
        Layout.fillHeight: true
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        InputView { widget: panel.message; placeholderText: "说点什么"; maximumLength: 200; confirm: panel.send }
        ButtonView { widget: panel.send; main: true }
    }
}
