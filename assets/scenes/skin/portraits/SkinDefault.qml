import QtQuick
import Moxian.Engine

// The wanderer in the blue-green robe: the figure and its crown and ribbon.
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
        source: "qrc:/art/skin/default_figure.svg"
    }
    Sprite {
        id: spine
        anchors.fill: parent
        aspect: Sprite.Fit
        source: "qrc:/art/skin/default_accent.svg"
    }
}
