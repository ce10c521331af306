import QtQuick

// A fixed text of the layout itself.
Text {
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
