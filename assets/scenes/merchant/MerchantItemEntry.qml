import QtQuick
import Moxian.Engine
import Moxian.Kit

// One trade line inside a merchant's card: the item on a frame of its quality colour, what is
// asked on an ink strip, and a jade tick once a buyer's ask is met. A tap opens the detail.
Item {
    id: line
    width: 120
    height: 120

    PointerArea { id: btnClick; anchors.fill: parent }
    RoundRect {
        anchors.fill: parent
        anchors.margins: 4
        corner: 12
        color: Theme.paper
        border.color: Theme.paperDeep
        border.width: 2
    }
    Sprite {
        id: itemBg
        anchors.fill: parent
        anchors.margins: 4
        source: "qrc:/art/ui/slot_frame.svg"
    }
    Sprite {
        id: itemIcon
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -8
        width: 80; height: 80
        aspect: Sprite.Fit
        source: ""
    }
    Item {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 16
        height: 30
        RoundRect { anchors.fill: parent; corner: 6; color: Theme.ink; opacity: 0.66 }
        Label {
            id: itemDesc
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            text: "0/1"
            color: Theme.paper
            fontSize: 20
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    Item {
        id: completeMark
        x: parent.width - 40; y: 2
        width: 38; height: 38
        RoundRect {
            anchors.fill: parent
            corner: width / 2
            color: Theme.jade
            border.color: Theme.goldLight
            border.width: 2
        }
        RoundRect { x: 9; y: 18; width: 11; height: 4; corner: 2; rotation: 45; color: Theme.paper }
        RoundRect { x: 14; y: 15; width: 18; height: 4; corner: 2; rotation: -50; color: Theme.paper }
    }
}
