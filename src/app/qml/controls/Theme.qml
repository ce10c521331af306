pragma Singleton
import QtQuick

// Ink and paper at night. Sizes are those of a column 405 wide.
QtObject {
    readonly property color surround: "#0b0a08"
    readonly property color background: "#15130f"
    readonly property color well: "#100e0b"
    readonly property color card: "#221e18"
    readonly property color cardEdge: "#332c22"
    readonly property color border: "#463d2f"
    readonly property color outline: "#6b5c42"
    readonly property color pressed: "#3a3226"
    readonly property color veil: "#c8080706"
    readonly property color text: "#e9dfc8"
    readonly property color quietText: "#a89c84"
    readonly property color accent: "#d2ab62"
    readonly property color main: "#a8382b"
    readonly property color hp: main
    readonly property color mp: "#2f5f86"
    readonly property color felt: "#1c3329"
    readonly property color nightSky: "#1d2229"
    readonly property color daySky: "#37434c"
    readonly property color haze: "#4a4a44"
    readonly property color moon: "#d0c7b2"
    readonly property color sun: "#e3b866"

    readonly property string font: "LXGW WenKai"
    readonly property int smallSize: 13
    readonly property int noteSize: 15
    readonly property int bodySize: 17
    readonly property int leadSize: 18
    readonly property int headingSize: 20
    readonly property int titleSize: 30
    readonly property real leading: 1.25 // of running text

    readonly property int canvasWidth: 405
    readonly property int margin: 16
    readonly property int inset: 12
    readonly property int gap: 8
    readonly property int touch: 48
    readonly property int radius: 6
    readonly property int icon: 52
    readonly property int mediumIcon: 64
    readonly property int largeIcon: 76
    readonly property int portrait: 104
    readonly property real line: zoom < 1 ? 1.01 / zoom : 1 // never thinner than a pixel of the screen
    readonly property int fadeTime: 130

    // Set by the stage.
    property real zoom: 1
    property url art
    property Item column
}
