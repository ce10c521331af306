import QtQuick
import QtQuick.Layouts
import "../controls"

PanelView {
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.inset
        spacing: Theme.gap

        Grid {
            id: enemies

            columns: panel.enemies.rowCount > 1 ? 2 : 1
            spacing: Theme.gap
            Layout.fillWidth: true

            RowRepeater {
                widget: panel.enemies

                FighterCard {
                    width: (enemies.width + enemies.spacing) / enemies.columns - enemies.spacing
                    wide: enemies.columns === 1
                }
            }
        }
        TurnBar { widget: panel.markers }
        Rectangle {
            radius: Theme.radius
            color: Theme.well
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The newest line stays clear of the toasts that announce each turn.
            LogView {
                anchors.fill: parent
                anchors.bottomMargin: 88
                widget: panel.log
            }
            ButtonView {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                widget: panel.settings
                flat: true
                font.pixelSize: Theme.smallSize
            }
        }
        RowRepeater {
            widget: panel.heroes

            FighterCard { wide: true; Layout.fillWidth: true }
        }
        ButtonRow {
            widgets: [panel.commands.attack, panel.commands.skill, panel.commands.item, panel.commands.escape]
            main: panel.commands.lit ? panel.commands.attack : null
            opacity: panel.commands.lit ? 1 : 0.4
            Layout.topMargin: Theme.gap / 2
            Behavior on opacity { NumberAnimation { duration: Theme.fadeTime } }
        }
    }
}
