import QtQuick
import Moxian.Engine
import Moxian.Kit

// One relic on the board: an ink wash behind the relic, its name on a paper slip, and a veil of
// ink over both until the relic is owned.
Item {
    id: node
    width: 116
    height: 140
    property color highlightColor: "#3d8b73"
    property color defaultNameColor: "#8d8275"

    Sprite {
        id: inkBg
        anchors.horizontalCenter: parent.horizontalCenter
        width: 116; height: 116
        aspect: Sprite.Fit
        opacity: 0.4
        source: "qrc:/art/relic/ink_wash.svg"
    }
    Sprite {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 88; height: 88
        aspect: Sprite.Fit
        source: ""
    }
    RoundRect {
        id: mask
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 100; height: 100; corner: 50
        color: Theme.night
        opacity: 0.55
    }
    RoundRect {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 108
        width: 116; height: 32; corner: 6
        color: Theme.ink
        opacity: 0.72
        border.color: Theme.gold
        border.width: 1
    }
    Label {
        id: nameText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 109
        width: 112
        height: 30
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSize: Theme.small
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        color: node.defaultNameColor
        text: ""
    }
    PointerArea { id: btnSelect; anchors.fill: parent }
}
