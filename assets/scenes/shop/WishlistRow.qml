import QtQuick
import Moxian.Engine
import Moxian.Kit

// One wished or found item: its picture on its colour, its name, the ribbon while it is wished,
// and the remove or want button.
Item {
    width: 520
    height: 112
    RoundRect { anchors.fill: parent; anchors.margins: 4; corner: 12; color: Theme.paperShade; border.color: Theme.paperDeep; border.width: 2 }
    PointerArea {
        id: btnDetail
        x: 8; y: 8
        width: 96; height: 96
        Sprite { id: itemBg; anchors.fill: parent; source: "qrc:/art/vfx/ink_dot.svg"; opacity: 0.8 }
        Sprite { id: itemIcon; anchors.centerIn: parent; width: 80; height: 80; aspect: Sprite.Fit; source: "" }
    }
    Label {
        id: itemName
        x: 116
        anchors.verticalCenter: parent.verticalCenter
        width: 244
        text: ""
        fontSize: Theme.small + 2
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Sprite {
        id: wishMark
        x: 80; y: 6
        width: 30; height: 48
        aspect: Sprite.Fit
        source: "qrc:/art/shop/wish_ribbon.svg"
    }
    Button {
        id: btnRemove
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        style: "ink"
        fontSize: Theme.small + 2
        textKey: "wishlist_remove"
        text: "移除"
    }
    Button {
        id: btnWant
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        fontSize: Theme.small + 2
        textKey: "wishlist_want"
        text: "想要"
    }
}
