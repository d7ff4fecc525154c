import QtQuick
import Moxian.Engine

// The misty landscape covering its parent, which clips it. Like a crop it keeps the picture's
// proportions, but where the parent is shorter than the picture most of the cut comes off the
// ground, so the sun and the birds near the top stay whole.
Sprite {
    // Share of the height cut away that comes off the top; a wide, low window keeps the middle.
    property real skyShare: 0.15
    readonly property real ratio: 1500 / 700
    width: parent ? Math.max(parent.width, parent.height / ratio) : 700
    height: width * ratio
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) * skyShare : 0
    // Another cover picture keeps its own proportions inside the same frame.
    aspect: Sprite.Crop
    source: "qrc:/art/bg/mountains.svg"
}
