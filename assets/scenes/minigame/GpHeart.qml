import QtQuick
import Moxian.Engine

// One heart of the duellist's life; a lost one turns to ink and jumps at every further hit.
Item {
    width: 60
    height: 60
    Item {
        id: animRT
        width: parent.width
        height: parent.height
        Sprite {
            id: icon
            anchors.fill: parent
            aspect: Sprite.Fit
            source: "qrc:/art/minigame/heart.svg"
        }
    }
}
