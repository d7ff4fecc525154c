import QtQuick
import Moxian.Engine
import Moxian.Kit

// The confirmation of a sale: a short question, the coin it brings, cancel and the jade sell.
Item {
    id: pop
    width: 700
    height: 1500

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 560
        height: 420
        padding: 32

        Label {
            id: title
            textKey: "item_sell_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "出售物品"
            fontSize: Theme.heading
            font.bold: true
            wrapMode: Text.NoWrap
        }
        Label {
            id: description
            textKey: "item_sell_desc"
            y: 70
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "出售后不可找回，确定出售吗？"
            color: Theme.inkSoft
            fontSize: Theme.body - 2
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            spacing: 10
            Sprite { width: 64; height: 64; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
            Label {
                id: price
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                color: Theme.gold
                fontSize: Theme.title
                font.bold: true
                wrapMode: Text.NoWrap
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: 24
            Button {
                id: btnCancel
                width: 200
                style: "ink"
                textKey: "common_cancel"
                text: "取消"
            }
            Button {
                id: btnConfirm
                width: 200
                textKey: "item_sell"
                text: "出售"
            }
        }
    }
}
