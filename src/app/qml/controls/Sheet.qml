import QtQuick
import QtQuick.Layouts

// A panel that fills the screen: a title and the panel's `close` button over a column.
PanelView {
    id: sheet

    property alias title: heading.text
    default property alias content: body.data

    Landscape {
        width: parent.width
        height: 96
        opacity: 0.55
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap + 4

        RowLayout {
            Layout.minimumHeight: Theme.touch

            Caption {
                id: heading
                font.pixelSize: Theme.titleSize
                fontSizeMode: Text.HorizontalFit
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            ButtonView { widget: sheet.panel.close }
        }
        ColumnLayout {
            id: body
            spacing: Theme.gap
            Layout.fillHeight: true
        }
    }
}
