import QtQuick
import QtQuick.Layouts
import "../controls"

Sheet {
    id: workshop

    readonly property var widget: panel.title

    title: widget.text

    Scroll {
        Layout.maximumHeight: implicitHeight

        ChoiceView { widget: workshop.panel.recipe; columns: widget.options.length > 4 ? 3 : 2 }
    }
    Scenery {
        readonly property var widget: workshop.panel.scenery

        source: widget.drawing
    }
    Card {
        padding: Theme.inset

        Subject {
            picture: workshop.panel.product
            title: workshop.panel.productName

            NoteView { widget: workshop.panel.effect; Layout.fillWidth: true }
        }
        LabelView { widget: workshop.panel.use; font.pixelSize: Theme.noteSize; Layout.fillWidth: true }
        LabelView { widget: workshop.panel.held; font.pixelSize: Theme.noteSize; Layout.fillWidth: true }
    }
    Note { text: "火候难料，十回里总有一回失手，原料不退。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.make]; main: panel.make }
}
