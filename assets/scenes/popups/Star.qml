import QtQuick
import Moxian.Engine
import Moxian.Kit

// One star of a rating row or of an item's forge level; code tints it.
Item {
    width: 34
    height: 34
    Sprite {
        id: icon
        anchors.fill: parent
        aspect: Sprite.Fit
        source: "qrc:/art/ui/star.svg"
    }
}
