import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// Out of refresh tokens: a short film grants a handful more.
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
        width: 560
        height: 500
        padding: 32

        Text {
            property string textKey: "shop_add_refresh_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "寻宝令已用尽"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 130; height: 130
            aspect: Sprite.Fit
            source: "qrc:/art/icons/refresh_token.svg"
        }
        Label {
            id: desc
            y: 220
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            fontSize: Theme.body - 2
        }
        Button {
            id: btnConfirm
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 320
            iconSource: "qrc:/art/icons/ad_scroll.svg"
            textKey: "shop_add_refresh_watch"
            text: "观看领取"
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
