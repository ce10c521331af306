import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    title: "我的账号"

    Scroll {
        LineCard { widget: panel.identity }
        LineCard { widget: panel.counters }
    }
    Note { text: "上传数据后，排行榜才会记下你如今的本事。"; Layout.fillWidth: true }
    InputView { widget: panel.name; placeholderText: "排行榜上的名字"; maximumLength: 32 }
    ButtonRow { widgets: [panel.cloudSave, panel.upload]; main: panel.upload }
}
