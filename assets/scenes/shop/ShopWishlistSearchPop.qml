import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// What the shop can offer under the searched name; each found item can be wished or unwished.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.4 }
    }
    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 600
        height: 900
        padding: 32

        Text {
            property string textKey: "wishlist_search_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "搜寻结果"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Flickable {
            x: 0; y: 70
            width: parent.width
            height: parent.height - 70 - 100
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
            property string textKey: "wishlist_search_empty"
            y: 300
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "未寻得此物"
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
        Button {
            id: btnConfirm
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260
            textKey: "common_confirm"
            text: "确定"
        }
    }
}
