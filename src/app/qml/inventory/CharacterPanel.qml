import "../controls"

Sheet {
    title: "人物"

    ChoiceView { widget: panel.tabs }
    DetailsPage { widget: panel.details }
    StatesPage { widget: panel.statesPage }
}
