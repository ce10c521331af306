import "../controls"

OwnedSheet {
    id: sheet

    title: "装备"
    emptyText: "还没有这类装备"
    footer: ButtonView { widget: sheet.panel.sellAll }
}
