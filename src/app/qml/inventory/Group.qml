import "../controls"

// A card under a small heading.
Card {
    property alias heading: heading.text

    padding: Theme.inset

    Note { id: heading; color: Theme.accent }
}
