import QtQuick

Tappable {
    id: control

    property bool main: false // the one thing that the panel or row is for
    property bool flat: false
    property int alignment: Text.AlignHCenter
    property color restColour: "transparent"

    font.pixelSize: Theme.bodySize
    horizontalPadding: flat ? 0 : Theme.margin
    verticalPadding: Theme.gap + 2

    contentItem: LabelView {
        widget: control.widget
        color: control.widget.lit && !control.main ? Theme.accent : Theme.text
        font.pixelSize: control.font.pixelSize
        horizontalAlignment: control.alignment
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    background: ButtonFace {
        button: control
        main: control.main
        lit: control.widget.lit
        restColour: control.restColour
        edgeColour: control.flat ? "transparent" : Theme.outline
    }
}
