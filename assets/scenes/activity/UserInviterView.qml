import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The invitation: one stage at a time between two arrows, the invite count on a jade bar, the
// stage's reward, and the share or claim button, or the note of a taken or later stage.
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
        height: 760
        padding: 28

        Text {
            property string textKey: "inviter_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "广邀道友"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Button {
            id: btnStagePrev
            x: 0; y: 70
            width: 96
            style: "ink"
            text: "‹"
        }
        Label {
            id: stageName
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            text: ""
            color: Theme.ink
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.NoWrap
        }
        Button {
            id: btnStageNext
            anchors.right: parent.right
            y: 70
            width: 96
            style: "ink"
            text: "›"
        }
        ResourceEntry {
            id: reward
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
        }
        RoundRect {
            id: progressBack
            x: 20; y: 372
            width: parent.width - 40; height: 28
            corner: 14
            color: Theme.paperDeep
            border.color: Theme.gold
            border.width: 2
            RoundRect {
                id: progressFill
                width: parent.width; height: parent.height
                corner: 14
                color: Theme.jade
                transformOrigin: Item.Left
            }
        }
        Label {
            id: progressCount
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            text: "0/1"
            color: Theme.ink
            fontSize: Theme.small
            wrapMode: Text.NoWrap
        }
        Label {
            id: ruleDesc
            y: 460
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            color: Theme.inkSoft
            fontSize: Theme.small
            wrapMode: Text.Wrap
        }
        Button {
            id: btnShare
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            textKey: "inviter_share"
            text: "邀请道友"
        }
        Button {
            id: btnGet
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            textKey: "inviter_get"
            text: "领取奖励"
        }
        Text {
            id: getNote
            property string textKey: "inviter_got"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: "本阶段奖励已领取"
            color: Theme.cinnabar
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
        Text {
            id: preTips
            property string textKey: "inviter_pre"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: "请先领取前面阶段的奖励"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
        Button {
            id: btnRefresh
            anchors.right: parent.right
            y: 520
            width: 150
            style: "ink"
            textKey: "inviter_refresh"
            text: "刷新"
        }
        PointerArea {
            id: blockMask
            anchors.fill: parent
            visible: false
            Rectangle { anchors.fill: parent; color: Theme.paper; opacity: 0.4 }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
