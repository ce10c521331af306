import "../controls"

Sheet {
    title: "读取存档"

    SlotList { widget: panel.slots }
}
