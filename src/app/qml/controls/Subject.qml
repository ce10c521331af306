import QtQuick
import QtQuick.Layouts

// What a dialog or a card is about: its picture, and beside that its name over a few lines.
RowLayout {
    property alias picture: picture.widget
    property alias title: title.widget
    property alias size: picture.size
    default property alias lines: lines.data

    spacing: Theme.margin
    Layout.fillHeight: false

    PictureView { id: picture; size: Theme.largeIcon }
    ColumnLayout {
        id: lines
        spacing: Theme.gap / 2

        HeadingView { id: title; color: Theme.text }
    }
}
