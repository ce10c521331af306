import QtQuick

// Sky and mountains, fading into the background at the foot. Children stand behind the mountains.
Rectangle {
    id: landscape

    property color sky: Theme.nightSky
    property string ridges: "ridges-low"
    default property alias heavens: heavens.data

    gradient: Gradient {
        GradientStop { position: 0; color: landscape.sky }
        GradientStop { position: 0.8; color: Theme.haze }
        GradientStop { position: 0.95; color: Theme.background }
    }

    Item {
        id: heavens
        anchors.fill: parent
    }
    Drawing {
        readonly property url picture: Theme.art + "scenery/" + landscape.ridges + ".svg"

        anchors.fill: parent
        fillMode: Image.Stretch
        // Read once its size is whole: each size that the layout passes through on the way would
        // be drawn anew, and only the last is seen.
        function read() { if (sourceSize.width > 0 && sourceSize.height > 0) source = picture; }

        onSourceSizeChanged: read()
        onPictureChanged: read()
        Component.onCompleted: read()
    }
}
