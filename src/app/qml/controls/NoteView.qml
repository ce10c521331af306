// A small, quiet label.
LabelView {
    color: Theme.quietText
    font.pixelSize: Theme.noteSize
}
