import QtQuick
import Moxian.Engine
import Moxian.Kit

// One reward: the currency's picture on a wash of its colour, its name and the amount in gold;
// a tap opens its detail.
Item {
    id: line
    width: 440
    height: 76

    RoundRect {
        anchors.fill: parent
        corner: 12
        color: Theme.paperShade
        border.color: Theme.goldLight
        border.width: 1
    }
    Sprite {
        id: inkBg
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        aspect: Sprite.Fit
        opacity: 0.45
        source: "qrc:/art/vfx/ink_dot.svg"
    }
    Sprite {
        id: itemIcon
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        aspect: Sprite.Fit
        source: ""
    }
    Label {
        id: itemName
        x: 84
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - itemCount.width - 28
        text: ""
        color: Theme.inkSoft
        fontSize: Theme.body - 2
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Label {
        id: itemCount
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, line.width * 0.5)
        text: ""
        color: Theme.cinnabar
        fontSize: Theme.body
        font.bold: true
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
    }
    // The whole line opens the detail of what it shows.
    PointerArea {
        id: btn
        anchors.fill: parent
    }
}
