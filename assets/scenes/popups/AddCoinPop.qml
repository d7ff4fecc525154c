import QtQuick
import Moxian.Engine
import Moxian.Kit

// The add-coin pop-up: a heap of coin (a scattered heap once multiplied) over the amount in
// units of ten thousand, the jade watch button, then the take and multiply buttons.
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
        width: 580
        // The buttons stand a little under the hint, and the panel ends with them.
        height: coinHint.y + coinHint.height + 48 + Math.max(btnWatch.height, btnGet.height) + 2 * padding
        padding: 32

        Text {
            property string textKey: "add_coin_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "天降横财"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Item {
            id: iconDefault
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 200; height: 180
            Sprite { x: 40; y: 40; width: 120; height: 120; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
        }
        Item {
            id: iconMultiple
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 240; height: 180
            Sprite { x: 0; y: 60; width: 100; height: 100; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
            Sprite { x: 140; y: 60; width: 100; height: 100; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
            Sprite { x: 60; y: 10; width: 120; height: 120; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
        }
        Label {
            id: coinAmount
            anchors.horizontalCenter: parent.horizontalCenter
            y: 270
            text: ""
            color: Theme.gold
            fontSize: Theme.title
            font.bold: true
            wrapMode: Text.NoWrap
            style: Text.Outline
            styleColor: Theme.ink
        }
        Text {
            id: coinHint
            property string textKey: "add_coin_hint"
            y: 350
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "观看一段短片即可领取，再看一段还可翻倍"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Button {
            id: btnWatch
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 340
            textKey: "add_coin_watch"
            text: "观看领取"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: 24
            Button {
                id: btnGet
                width: 220
                style: "ink"
                textKey: "add_coin_get"
                text: "直接领取"
            }
            Button {
                id: btnDraw
                width: 220
                textKey: "add_coin_draw"
                text: "翻倍领取"
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
