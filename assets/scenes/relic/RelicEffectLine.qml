import QtQuick
import Moxian.Engine
import Moxian.Kit

// One line of the owned-effects list: the relic's icon and what it does.
Item {
    width: 540
    height: 76
    RoundRect {
        anchors.fill: parent
        anchors.bottomMargin: 6
        corner: 8
        color: Theme.paperShade
        border.color: Theme.paperDeep
        border.width: 1
    }
    Sprite {
        id: icon
        x: 10; y: 5
        width: 60; height: 60
        aspect: Sprite.Fit
        source: ""
    }
    Label {
        id: functionDesc
        x: 84
        width: parent.width - 96
        height: 70
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.small
        text: ""
    }
}
