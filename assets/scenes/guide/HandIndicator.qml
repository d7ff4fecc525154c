import QtQuick
import Moxian.Engine
import Moxian.Kit

// The main screen's pointing hand, shown for a moment where a screen jump leads. Its centre is
// the fingertip; it takes no presses.
Item {
    id: hand
    width: 24; height: 24
    Item {
        id: handModel
        anchors.centerIn: parent
        width: 24; height: 24
        RoundRect {
            anchors.centerIn: parent
            width: 60; height: 60
            corner: 30
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 4
            opacity: 0.8
        }
        Sprite {
            x: 8; y: 6
            width: 110; height: 130
            aspect: Sprite.Fit
            source: "qrc:/art/guide/hand.svg"
        }
    }
}
