import "../controls"

PanelView {
    fades: false

    Note { anchors.centerIn: parent; text: "加载中……" }
}
