import "../controls"

// A card under a small heading.
Card {
    property alias heading: heading.text

    padding: Theme.gap + 4

    Note { id: heading; color: Theme.accent }
}
