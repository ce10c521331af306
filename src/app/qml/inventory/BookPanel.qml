OwnedSheet {
    title: "秘籍"
    emptyText: "还没有得到秘籍"
}
