OwnedSheet {
    title: "物品"
    emptyText: "行囊空空如也"
    detailPrefix: "数量："
}
