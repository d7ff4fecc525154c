import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The club: its pavilion, the day's tasks with their progress and rewards, a refresh and a way
// into the club, and a folded note on how it works. A host lists three or four tasks: the panel
// grows with the list, and the buttons follow it.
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
        width: 640
        height: actionRow.y + actionRow.height + 2 * padding
        padding: 28

        Sprite {
            x: 0; y: -6
            width: 84; height: 84
            aspect: Sprite.Fit
            source: "qrc:/art/activity/club.svg"
        }
        Text {
            property string textKey: "activity_club_title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: "仙友会"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Button {
            id: btnTips
            anchors.right: parent.right
            anchors.rightMargin: 36
            y: 0
            width: 96
            style: "ink"
            text: "?"
        }
        Column {
            id: taskList
            y: 100
            width: parent.width
            spacing: 14
            DailyInteractEntry { id: task1; bindingType: 1; width: parent.width }
            DailyInteractEntry { id: task2; bindingType: 2; width: parent.width }
            DailyInteractEntry { id: task3; bindingType: 3; width: parent.width }
            DailyInteractEntry { id: task4; bindingType: 4; width: parent.width }
        }
        Row {
            id: actionRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: taskList.y + Math.max(taskList.height, 150) + 32
            spacing: 24
            Button {
                id: btnRefresh
                width: 220
                style: "ink"
                textKey: "activity_club_refresh"
                text: "刷新"
            }
            Button {
                id: btnEnterClub
                width: 300
                textKey: "activity_club_enter"
                text: "进入仙友会"
            }
        }
        PointerArea {
            id: blockMask
            visible: false
            y: taskList.y
            width: parent.width
            height: Math.max(taskList.height, 150)
            RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.paper; opacity: 0.5 }
            Sprite {
                anchors.centerIn: parent
                width: 96; height: 96
                aspect: Sprite.Fit
                source: "qrc:/art/ui/ink_spinner.svg"
            }
        }
        Item {
            id: tipsPanel
            visible: false
            anchors.fill: parent
            PointerArea {
                id: btnCloseTips
                anchors.fill: parent
                RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.night; opacity: 0.4 }
            }
            RoundRect {
                anchors.centerIn: parent
                width: parent.width - 40; height: 360
                corner: Theme.radius
                color: Theme.paper
                border.color: Theme.gold
                border.width: 3
                Text {
                    property string textKey: "activity_club_tips_title"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 24
                    text: "玩法说明"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body + 4
                    font.bold: true
                }
                Text {
                    property string textKey: "activity_club_tips_body"
                    x: 28; y: 84
                    width: parent.width - 56
                    text: "在仙友会中完成加入、点赞、评论与发帖，回到游戏点击刷新即可领取奖励。任务每日重置。"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small + 2
                    wrapMode: Text.Wrap
                    lineHeight: 1.3
                }
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
