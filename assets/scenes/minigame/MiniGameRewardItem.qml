import QtQuick
import Moxian.Engine
import Moxian.Kit

// One daily reward of a card: its picture on an ink wash of its colour and its name; touching it
// opens the reward's detail. Short enough to end above the card's buttons.
PointerArea {
    width: 120
    height: 92
    Sprite {
        id: itemBg
        x: 28; y: 0; width: 64; height: 64
        source: "qrc:/art/vfx/ink_dot.svg"
        opacity: 0.85
    }
    Sprite {
        id: itemIcon
        x: 35; y: 7; width: 50; height: 50
        aspect: Sprite.Fit
    }
    Label {
        id: itemName
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.ink
        fontSize: 19
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
