import "../controls"

// Blacks out the world behind a scene.
PanelView {
    backdrop: Theme.surround
}
