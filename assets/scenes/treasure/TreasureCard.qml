import QtQuick
import Moxian.Engine
import Moxian.Kit

// One treasure of the collection: its picture on a paper tile (darkened to a shadow, with the level
// it can be met from until found), its name, the jade claim button once found, and its category
// once claimed.
Item {
    width: 150
    height: 236

    RoundRect {
        anchors.fill: parent
        anchors.margins: 4
        corner: 12
        color: Theme.paperShade
        border.color: Theme.gold
        border.width: 2
    }
    PointerArea { id: btnClick; anchors.fill: parent }
    Sprite {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 104; height: 104
        aspect: Sprite.Fit
        source: ""
    }
    Item {
        id: lockMask
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
        width: parent.width - 16; height: 96
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: "？？？"
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            font.bold: true
        }
        // From which level the stones can hold it.
        RoundRect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: parent.width; height: 36; corner: 8
            color: Theme.ink
            opacity: 0.08
        }
        Label {
            id: unlockHint
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: parent.width - 8; height: 36
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: ""
            color: Theme.inkSoft
            fontSize: 17
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    Label {
        id: itemName
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        text: ""
        fontSize: 20
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Item {
        id: labelRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        width: labelName.implicitWidth + 20; height: 30
        RoundRect { anchors.fill: parent; corner: 8; color: Theme.ink; opacity: 0.7 }
        Label {
            id: labelName
            anchors.centerIn: parent
            text: ""
            color: Theme.goldLight
            fontSize: 17
            wrapMode: Text.NoWrap
        }
    }
    Button {
        id: btnClaim
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: 132
        height: 72
        fontSize: Theme.small
        textKey: "treasure_claim"
        text: "收藏"
    }
}
