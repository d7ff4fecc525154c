import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The entry points' gifts: a tab per entry point over its page (the picture of the way in, the
// day's gift), and the button that asks the host to add or open that entry.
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
        width: 620
        height: 900
        padding: 28

        Text {
            property string textKey: "activity_entrance_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "入口有礼"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Row {
            id: tabsRoot
            property real tabDefaultOffset: -10
            y: 76
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Button {
                id: tab1
                width: 250
                style: "ink"
                textKey: "activity_entrance_tab_sidebar"
                text: "侧边栏"
            }
            Button {
                id: tab2
                width: 250
                style: "ink"
                textKey: "activity_entrance_tab_desktop"
                text: "桌面图标"
            }
        }
        Item {
            id: page1
            property int mode: 1
            y: 176
            width: parent.width
            height: 560
            Sprite {
                id: intro1
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480; height: 300
                aspect: Sprite.Fit
                source: "qrc:/art/activity/intro_sidebar.svg"
            }
            DailyEntranceReward {
                id: reward1
                bindingSource: 1
                y: 330
                width: parent.width
            }
        }
        Item {
            id: page2
            property int mode: 3
            y: 176
            width: parent.width
            height: 560
            Sprite {
                id: intro2
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480; height: 300
                aspect: Sprite.Fit
                source: "qrc:/art/activity/intro_desktop.svg"
            }
            DailyEntranceReward {
                id: reward2
                bindingSource: 3
                y: 330
                width: parent.width
            }
        }
        Button {
            id: btnAutoNavigate
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 340
            text: ""
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
