import "../controls"

Dialog {
    title: "获得装备"

    PieceCard { widget: panel.card }
    ButtonRow { widgets: [panel.close]; main: panel.close }
}
