import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// A refresh would throw away wished goods now on the shelves: they are listed, with the choice
// to refresh all the same or go back.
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
        // As tall as the listed goods need, up to a scrolling list.
        height: Math.max(440, Math.min(820, 110 + rowRoot.height + 110 + 2 * padding))
        padding: 32

        Text {
            property string textKey: "wishlist_warn_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "心愿之物就在眼前"
            color: Theme.cinnabar
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Text {
            property string textKey: "wishlist_warn_desc"
            y: 62
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "换一批将失去以下货品，确定仍要刷新吗？"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Flickable {
            x: 0; y: 110
            width: parent.width
            height: parent.height - 110 - 110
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
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: 24
            Button {
                id: btnBack
                width: 230
                style: "ink"
                textKey: "wishlist_warn_back"
                text: "再想想"
            }
            Button {
                id: btnContinue
                width: 230
                style: "cinnabar"
                textKey: "wishlist_warn_continue"
                text: "仍要刷新"
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
