import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    RowLayout {
        spacing: Theme.margin
        Layout.fillHeight: false

        PictureView { widget: panel.icon; size: 76 }
        ColumnLayout {
            LabelView { widget: panel.title; font.pixelSize: Theme.headingSize; Layout.fillWidth: true }
            LabelView { widget: panel.terms; color: Theme.quietText; font.pixelSize: Theme.noteSize; Layout.fillWidth: true }
        }
    }
    InputView { widget: panel.price; placeholderText: "定价（1至10000武林币）"; inputMethodHints: Qt.ImhDigitsOnly }
    ButtonRow { widgets: [panel.close, panel.confirm]; main: panel.confirm }
}
