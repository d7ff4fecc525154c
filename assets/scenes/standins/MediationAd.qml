import QtQuick
import Moxian.Engine
import Moxian.Kit

// The mediation stand-in's advertisement: a short scroll painting that counts down, with a way
// out at any time. Closing before the count ends earns nothing. It lies above everything, the
// loading view and the game's block mask included, until it is closed.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night }
    }

    RoundRect {
        id: scroll
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        width: 600
        height: 760
        corner: Theme.radius
        color: Theme.paper
        border.color: Theme.gold
        border.width: 3
        clip: true

        RoundRect {
            x: 380; y: 80; width: 120; height: 120; corner: 60
            color: Theme.cinnabarLight; opacity: 0.85
        }
        Rectangle {
            x: -60; y: 330; width: 380; height: 380; rotation: 45
            color: Theme.inkFaint; opacity: 0.5
        }
        Rectangle {
            x: 200; y: 380; width: 340; height: 340; rotation: 45
            color: Theme.inkSoft; opacity: 0.65
        }
        Rectangle {
            x: 420; y: 470; width: 260; height: 260; rotation: 45
            color: Theme.ink; opacity: 0.75
        }
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 170
            color: Theme.paperShade
            Column {
                anchors.centerIn: parent
                spacing: 10
                Label {
                    id: adTitle
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "sdk_standin_ad_title"
                    text: "云山客栈 · 限时开张"
                    fontSize: Theme.heading
                    font.bold: true
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "sdk_standin_ad_note"
                    text: "试玩广告（本地模拟）"
                    fontSize: Theme.small
                    color: Theme.inkSoft
                }
            }
        }
    }

    Label {
        id: countdown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1040
        text: "5 秒后可领取奖励"
        fontSize: Theme.body
        color: Theme.goldLight
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1110
        spacing: 28
        Button { id: btnClose; textKey: "sdk_standin_ad_close"; text: "关闭"; style: "ink"; width: 220 }
        Button { id: btnReward; textKey: "sdk_standin_ad_claim"; text: "领取奖励"; width: 260 }
    }
}
