import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The mini-game collection: a tall rice-paper scroll with one card per game.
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
        width: 680
        height: 1220
        padding: 20
        Text {
            property string textKey: "minigame_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "小游戏"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.title
            font.bold: true
        }
        Text {
            property string textKey: "minigame_hint"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            text: "每日达成挑战，可领两次奖励"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Column {
            id: minigameEntries
            y: 110
            spacing: 18
            Component {
                id: entryTemplate
                MiniGameEntry {}
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
