import QtQuick
import Moxian.Engine
import Moxian.Kit

// One daily reward of a card: its picture on an ink wash of its colour and its name; touching it
// opens the reward's detail.
PointerArea {
    width: 118
    height: 150
    Sprite {
        id: itemBg
        x: 9; y: 0; width: 100; height: 100
        source: "qrc:/art/vfx/ink_dot.svg"
        opacity: 0.85
    }
    Sprite {
        id: itemIcon
        x: 21; y: 12; width: 76; height: 76
        aspect: Sprite.Fit
    }
    Label {
        id: itemName
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.ink
        fontSize: 20
        wrapMode: Text.NoWrap
    }
}
