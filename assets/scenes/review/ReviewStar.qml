import QtQuick
import Moxian.Engine
import Moxian.Kit

// One star of the rating prompt: a large touch target around the star that code tints.
Item {
    width: 100
    height: 100
    PointerArea {
        id: btn
        anchors.fill: parent
    }
    Sprite {
        id: icon
        anchors.centerIn: parent
        width: 84
        height: 84
        aspect: Sprite.Fit
        source: "qrc:/art/ui/star.svg"
    }
}
