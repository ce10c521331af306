OwnedSheet {
    title: "武功"
    emptyText: "还没有学会这类武功"
}
