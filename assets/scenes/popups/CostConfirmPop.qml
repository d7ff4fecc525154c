import QtQuick
import Moxian.Engine
import Moxian.Kit

// The confirmation before a paid action: the title, what the action does, one line per cost and
// the jade confirm button; an ink button wish-lists short items and goes to the shop. The confirm
// button follows the costs (or the wish button, when it shows) and the plate ends below it.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 600
        height: btnConfirm.y + btnConfirm.height + 2 * padding
        padding: 32

        Label {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 96
            horizontalAlignment: Text.AlignHCenter
            text: ""
            fontSize: Theme.heading
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Rectangle { y: 58; width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }
        Label {
            id: upgradeEffect
            y: 84
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            color: Theme.inkSoft
            fontSize: Theme.body
        }
        Text {
            property string textKey: "common_cost"
            y: 150
            anchors.horizontalCenter: parent.horizontalCenter
            text: "所需"
            color: Theme.cinnabar
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            font.bold: true
        }
        Row {
            id: itemDemandPool
            y: 196
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Component {
                id: demandTemplate
                ResourceEntry {}
            }
        }
        Button {
            id: btnAutoWishAndGo
            anchors.horizontalCenter: parent.horizontalCenter
            y: itemDemandPool.y + itemDemandPool.height + 24
            width: 320
            style: "ink"
            textKey: "common_wish_and_go"
            text: "许愿并前往"
            visible: false
        }
        Button {
            id: btnConfirm
            anchors.horizontalCenter: parent.horizontalCenter
            y: btnAutoWishAndGo.visible ? btnAutoWishAndGo.y + btnAutoWishAndGo.height + 24
                                        : itemDemandPool.y + itemDemandPool.height + 40
            width: 320
            textKey: "common_confirm"
            text: "确定"
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
