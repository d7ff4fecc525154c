import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The shop's renown: its level with the way to the next, and what the level grants.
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
        // As tall as the level and its grants.
        height: grants.y + grants.height + 2 * padding + 12
        padding: 32

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110; height: 110
            aspect: Sprite.Fit
            source: "qrc:/art/icons/prestige.svg"
        }
        Label {
            id: level
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            text: ""
            fontSize: Theme.heading
            font.bold: true
            wrapMode: Text.NoWrap
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 186
            width: 460; height: 34
            RoundRect { anchors.fill: parent; corner: 17; color: Theme.paperDeep; border.color: Theme.gold; border.width: 2 }
            Sprite {
                id: progressBar
                x: 4; y: 4
                width: parent.width - 8; height: parent.height - 8
                source: "qrc:/art/ui/progress_fill.svg"
                fillMethod: Sprite.Horizontal
                fillOrigin: Sprite.Left
                fillAmount: 0
            }
            Label {
                id: progress
                anchors.centerIn: parent
                text: "0 / 0"
                fontSize: 20
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }
        Rectangle { y: 246; width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }
        Column {
            id: grants
            y: 270
            width: parent.width
            spacing: 18
            Label { id: discount; width: parent.width; text: ""; fontSize: Theme.body - 2 }
            Label { id: refreshBonus; width: parent.width; text: ""; fontSize: Theme.body - 2 }
            Label { id: pointSaveMax; width: parent.width; text: ""; fontSize: Theme.body - 2 }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
