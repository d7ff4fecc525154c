import QtQuick
import Moxian.Engine
import Moxian.Kit

// One card of the store: a paper card with the item on a wash of its quality colour, its kind
// and name, the price in spirit stones (struck through under a discount), the padlock of a
// locked slot, the owned count, and the wishlist ribbon or the demand seal.
Item {
    id: card
    width: 196
    height: 256

    Sprite {
        id: cardFace
        anchors.fill: parent
        source: "qrc:/art/shop/card_face.svg"
    }
    PointerArea { id: btn; anchors.fill: parent }
    Label {
        id: typeTxt
        x: 28; y: 18
        width: parent.width - 80
        text: ""
        color: Theme.inkSoft
        fontSize: 18
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Sprite {
        id: iconBg
        anchors.horizontalCenter: parent.horizontalCenter
        y: 38
        width: 124; height: 124
        source: "qrc:/art/vfx/ink_dot.svg"
        opacity: 0.8
    }
    Sprite {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: 104; height: 104
        aspect: Sprite.Fit
        source: ""
    }
    Label {
        id: nameTxt
        anchors.horizontalCenter: parent.horizontalCenter
        y: 166
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        text: ""
        fontSize: 24
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 204
        spacing: 6
        Sprite { width: 30; height: 30; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
        Item {
            width: originalPrice.implicitWidth
            height: 30
            Label {
                id: originalPrice
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                color: Theme.ink
                fontSize: 22
                wrapMode: Text.NoWrap
            }
            Sprite {
                id: strikeThrough
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width + 6; height: 10
                x: -3
                source: "qrc:/art/shop/strike.svg"
            }
        }
        Label {
            id: finalPrice
            anchors.verticalCenter: parent.verticalCenter
            text: "0"
            color: Theme.cinnabar
            fontSize: 24
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    Sprite {
        id: iconLock
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        width: 36; height: 36
        aspect: Sprite.Fit
        source: "qrc:/art/icons/lock_closed.svg"
    }
    Item {
        id: countLabel
        x: 14; y: 126
        width: count.implicitWidth + 20; height: 30
        RoundRect { anchors.fill: parent; corner: 15; color: Theme.ink; opacity: 0.7 }
        Label {
            id: count
            anchors.centerIn: parent
            text: "0"
            color: Theme.paper
            fontSize: 18
            wrapMode: Text.NoWrap
        }
    }
    Sprite {
        id: demandHint
        x: 12; y: 118
        width: 40; height: 40
        aspect: Sprite.Fit
        source: "qrc:/art/shop/demand_seal.svg"
    }
    Sprite {
        id: wishlistHint
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 112
        width: 30; height: 48
        aspect: Sprite.Fit
        source: "qrc:/art/shop/wish_ribbon.svg"
    }
}
