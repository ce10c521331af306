import QtQuick

Caption {
    required property var widget

    visible: widget.shown
    text: widget.markup
    textFormat: widget.markupSized ? Text.RichText : Text.StyledText
    Accessible.role: Accessible.StaticText
    Accessible.name: widget.text
}
