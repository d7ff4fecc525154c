import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// Enlarging the shop: the coin it costs and the goods the next level brings to the shelves.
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
        // Grows with the rows of goods so the last row stays clear of the cost and the button.
        height: Math.max(700, itemRoot.y + itemRoot.height + 24 + 56 + 16 + btnConfirm.height + 2 * padding)
        padding: 32

        Text {
            id: title
            property string textKey: "shop_upgrade_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "扩建奇货居"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Text {
            property string textKey: "shop_upgrade_preview"
            y: 66
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "扩建之后，以下货品将会上架"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            wrapMode: Text.Wrap
        }
        Grid {
            id: itemRoot
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            columns: 3
            spacing: 12
        }
        Item {
            visible: false
            Component { id: cellTemplate; ShopSimpleCell {} }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: btnConfirm.top
            anchors.bottomMargin: 16
            spacing: 8
            Sprite { width: 40; height: 40; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
            Label {
                id: cost
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                fontSize: Theme.heading
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }
        Button {
            id: btnConfirm
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            textKey: "shop_upgrade_confirm"
            text: "扩建"
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
