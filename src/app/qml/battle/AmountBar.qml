import QtQuick
import "../controls"

// HP or MP, easing to each new value.
BarView {
    Behavior on share { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }
}
