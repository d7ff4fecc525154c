import QtQuick
import Moxian.Kit

// A picture repeated over the whole area and shifted by "offsetX"/"offsetY", each a share of one
// tile; code scrolls it by moving the offset.
Item {
    id: root
    property alias source: tiles.source
    property real tileWidth: 64
    property real tileHeight: 64
    property real offsetX: 0
    property real offsetY: 0
    clip: true

    Image {
        id: tiles
        x: -root.offsetX * root.tileWidth
        y: (root.offsetY - 1) * root.tileHeight
        width: root.width + root.tileWidth
        height: root.height + root.tileHeight
        fillMode: Image.Tile
        sourceSize: Qt.size(root.tileWidth, root.tileHeight)
    }
}
