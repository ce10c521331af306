import QtQuick
import "../controls"

// A fighter's name on one line, smaller when it is long.
LabelView {
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallSize
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
}
