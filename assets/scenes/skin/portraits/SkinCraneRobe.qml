import QtQuick
import Moxian.Engine

// The crane-feather robe: the figure and the feathers and crest over it.
// Both layers take the tint together: full colour when owned, the silhouette colour otherwise.
Item {
    id: portrait
    property var portraitColors: ["#ffffff", "#0d0f10"]
    width: parent ? parent.width : 160
    height: parent ? parent.height : 160

    Sprite {
        id: texture
        anchors.fill: parent
        aspect: Sprite.Fit
        source: "qrc:/art/skin/crane_figure.svg"
    }
    Sprite {
        id: spine
        anchors.fill: parent
        aspect: Sprite.Fit
        source: "qrc:/art/skin/crane_accent.svg"
    }
}
