import QtQuick
import QtQuick.Layouts
import "../controls"

// A shop's sign swings under the rising moon while its slogans pass.
PanelView {
    id: spot

    Landscape {
        id: scenery

        width: spot.width
        height: spot.height * 0.62
        ridges: "ridges-high"

        Orb {
            x: scenery.width * (0.12 + 0.6 * bar.share)
            y: scenery.height * (0.42 - 0.24 * Math.sin(bar.share * 2))
            width: 72
        }
    }
    RowLayout {
        x: Theme.margin
        y: Theme.margin
        width: spot.width - 2 * x

        LabelView { widget: spot.panel.countdown; Layout.fillWidth: true }
        ButtonView { widget: spot.panel.close; main: bar.share >= 1 }
    }
    PictureButton {
        id: sign

        anchors.horizontalCenter: parent.horizontalCenter
        y: spot.height * 0.4
        widget: spot.panel.sign
        size: 148
        transformOrigin: Item.Top
        rotation: 5 * Math.sin(bar.share * 6 * Math.PI)
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: sign.y + sign.height + Theme.margin
        spacing: Theme.margin

        LabelView {
            widget: spot.panel.title
            color: Theme.accent
            font.pixelSize: Theme.titleSize
            Layout.alignment: Qt.AlignHCenter
        }
        LabelView {
            widget: spot.panel.slogan
            font.pixelSize: Theme.headingSize
            lineHeight: 1.4
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        BarView { id: bar; widget: spot.panel.progress; implicitHeight: 4 }
    }
}
