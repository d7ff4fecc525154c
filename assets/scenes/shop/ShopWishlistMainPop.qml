import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The wishlist: the search box at the top and the wished goods below; a refresh that would
// throw one of them away asks first.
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
        // As tall as its rows, up to the screen's room; the empty list keeps room for its note.
        height: Math.min(1000, Math.max(440, 170 + rowRoot.height + 16) + 2 * padding)
        padding: 32

        Text {
            property string textKey: "wishlist_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "心愿单"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        InputField {
            id: searchField
            x: 0; y: 70
            width: parent.width - 150
            placeholderKey: "shop_wishlist_search_placeholder"
        }
        Button {
            id: btnSearch
            anchors.right: parent.right
            y: 66
            width: 136
            fontSize: Theme.small + 2
            textKey: "wishlist_search"
            text: "搜寻"
        }
        Flickable {
            x: 0; y: 170
            width: parent.width
            height: parent.height - 170
            clip: true
            contentWidth: width
            contentHeight: rowRoot.height
            boundsBehavior: Flickable.StopAtBounds
            Column { id: rowRoot; width: parent.width }
        }
        Item {
            visible: false
            Component { id: rowTemplate; WishlistRow {} }
        }
        Text {
            id: emptyMark
            property string textKey: "wishlist_empty"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "心愿单空空如也，搜寻想要的货品吧"
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
