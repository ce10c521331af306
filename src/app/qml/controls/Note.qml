// A small, quiet caption: a hint, or the heading of a group.
Caption {
    color: Theme.quietText
    font.pixelSize: Theme.noteSize
}
