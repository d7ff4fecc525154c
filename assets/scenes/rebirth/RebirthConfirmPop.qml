import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The rebirth pop-up: a jade wheel of lives at the head, the run's token reward with its claim
// button or the claimed seal, the relic reminder beside the way to the relic board, the way to
// the run record, and the two choices.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
    }

    Item {
        id: canvasGroup
        anchors.fill: parent

        Panel {
            id: contentRoot
            anchors.centerIn: parent
            width: 620
            height: 900
            padding: 30

            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120; height: 120
                aspect: Sprite.Fit
                source: "qrc:/art/buttons/rebirth.svg"
            }
            Text {
                property string textKey: "ng_pop_title"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 126
                text: "轮回转世"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.title
                font.bold: true
            }
            Label {
                property string textKey: "ng_pop_desc"
                y: 194
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                fontSize: Theme.small + 2
                text: "转世后境界、灵石与装备都将重置，法宝与轮回印会一直保留。"
            }

            // The run's reward.
            RoundRect {
                y: 290
                width: parent.width; height: 150
                corner: 12
                color: Theme.paperShade
                border.color: Theme.gold
                border.width: 2
                Text {
                    property string textKey: "ng_reward_title"
                    x: 20; y: 12
                    text: "本世奖励"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                }
                PointerArea {
                    id: btnRewardInfo
                    x: 20; y: 44
                    width: 200; height: 92
                    Sprite {
                        id: rewardIcon
                        width: 88; height: 88
                        aspect: Sprite.Fit
                        source: "qrc:/art/icons/ng_token.svg"
                    }
                    Label {
                        id: rewardCount
                        x: 96
                        height: 88
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.NoWrap
                        color: Theme.cinnabar
                        fontSize: Theme.heading
                        font.bold: true
                        text: "×10"
                    }
                }
                Button {
                    id: btnGetReward
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    text: "领取"
                    textKey: "ng_btn_claim"
                }
                Item {
                    id: btnRewardClaimed
                    anchors.right: parent.right
                    anchors.rightMargin: 30
                    anchors.verticalCenter: parent.verticalCenter
                    width: 170; height: 80
                    RoundRect {
                        anchors.centerIn: parent
                        width: 150; height: 60; corner: 8
                        color: "transparent"
                        border.color: Theme.cinnabar
                        border.width: 4
                        rotation: -8
                        Text {
                            property string textKey: "ng_claimed"
                            anchors.centerIn: parent
                            text: "已领取"
                            color: Theme.cinnabar
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.heading - 4
                            font.bold: true
                        }
                    }
                }
            }

            // The relics.
            Label {
                id: relicsReminder
                y: 470
                width: parent.width - 220
                height: 110
                verticalAlignment: Text.AlignVCenter
                color: Theme.ink
                fontSize: Theme.small + 2
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: 16
                text: ""
            }
            Button {
                id: btnGotoRelicView
                anchors.right: parent.right
                y: 484
                width: 200
                style: "ink"
                text: "法宝阁"
                textKey: "ng_btn_relics"
            }
            // The record.
            Label {
                id: recordReminder
                property string textKey: "ng_record_reminder"
                y: 600
                width: parent.width - 220
                height: 80
                verticalAlignment: Text.AlignVCenter
                color: Theme.ink
                fontSize: Theme.small + 2
                text: "回顾历世的修行。"
            }
            Button {
                id: btnGotoRecordView
                anchors.right: parent.right
                y: 600
                width: 200
                style: "ink"
                text: "轮回录"
                textKey: "ng_btn_record"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: 24
                Button {
                    id: btnCancel
                    width: 240
                    style: "ink"
                    text: "再想想"
                    textKey: "ng_btn_cancel"
                }
                Button {
                    id: btnConfirm
                    width: 240
                    text: "转世"
                    textKey: "ng_btn_confirm"
                }
            }
        }
        CloseSeal {
            id: btnX
            x: 610; y: 276
        }
    }
}
