import QtQuick
import QtQuick.Layouts
import "../controls"

PanelView {
    id: home

    readonly property bool begun: panel.day.text !== "0" // false behind the opening story
    readonly property int hour: Number(panel.hour.text)
    readonly property bool daytime: hour >= 6 && hour < 18

    Landscape {
        width: parent.width
        height: 156
        sky: home.daytime ? Theme.daySky : Theme.nightSky

        // Crosses the sky once between six and six.
        Orb {
            readonly property real way: (home.hour + 6) % 12 / 11

            x: 140 + way * 110
            y: 46 - Math.sin(way * Math.PI) * 30
            width: 28
            color: home.daytime ? Theme.sun : Theme.moon
        }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: bar.height + Theme.inset
        spacing: Theme.inset

        RowLayout {
            opacity: home.begun ? 1 : 0
            spacing: 4

            Caption { text: "第"; font.pixelSize: Theme.noteSize }
            LabelView { widget: home.panel.day; font.pixelSize: Theme.noteSize }
            Caption { text: "天 ·"; font.pixelSize: Theme.noteSize }
            LabelView { widget: home.panel.hour; font.pixelSize: Theme.noteSize }
            Caption { text: "时"; font.pixelSize: Theme.noteSize; Layout.fillWidth: true }
            LabelView { widget: home.panel.money; font.pixelSize: Theme.noteSize; color: Theme.accent }
        }
        RowLayout {
            Layout.topMargin: 46

            LabelView {
                widget: home.panel.place.title
                font.pixelSize: Theme.titleSize + 4
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.bodySize
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            ButtonView { widget: home.panel.place.back }
        }
        RowList {
            widget: home.panel.place.cards
            emptyText: home.begun ? "四下无人" : ""

            delegate: RowCard {
                id: card

                PictureView { widget: card.row.icon }
                LabelView {
                    widget: card.row.title
                    font.pixelSize: Theme.leadSize
                    Layout.leftMargin: Theme.gap / 2
                    Layout.fillWidth: true
                }
                ButtonView { widget: card.row.enter }
                ButtonView { widget: card.row.view }
                ButtonView { widget: card.row.interact; main: true }
            }
        }
        LogView {
            widget: home.panel.log
            Layout.preferredHeight: Math.round(home.height * 0.17)
        }
    }
    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64
        color: Theme.card

        Rectangle { width: parent.width; height: Theme.line; color: Theme.border }
        RowLayout {
            anchors.fill: parent
            spacing: 0

            RowRepeater {
                widget: home.panel.bar

                ButtonView {
                    required property var row

                    widget: row
                    flat: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
}
