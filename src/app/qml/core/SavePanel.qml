import "../controls"

Sheet {
    title: "存档"

    SlotList { widget: panel.slots }
    InputView { widget: panel.slotName; placeholderText: "存档名"; confirm: panel.save }
    ButtonRow { widgets: [panel.quick, panel.save]; main: panel.save }
}
