import QtQuick.Layouts

// The label that heads a dialog or a card.
LabelView {
    color: Theme.accent
    font.pixelSize: Theme.headingSize
    Layout.fillWidth: true
}
