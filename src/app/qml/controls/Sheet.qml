import QtQuick
import QtQuick.Layouts

// A panel that fills the screen: a title and the panel's `close` button over a column.
PanelView {
    id: sheet

    property alias title: heading.text
    default property alias content: body.data

    Landscape {
        width: parent.width
        height: body.y + Theme.gap
        opacity: 0.55
    }
    RowLayout {
        id: header
        x: Theme.margin
        y: Theme.margin
        width: sheet.width - 2 * x
        height: Theme.touch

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
    // Anchored, not nested in a layout: a text must have its real width when it is first wrapped.
    ColumnLayout {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: header.y + header.height + Theme.inset
        spacing: Theme.gap
    }
}
