import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The current main quest on a rice-paper scroll: the title seal, the long explanation, the
// rewards or the feature the quest opens, a cinnabar "done" seal once it is met, and the jade
// button that claims it or leads the way.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    // As tall as what the quest shows: the explanation, then its rewards or the feature it opens,
    // the "done" seal once it is met, and the button.
    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 600
        height: btnConfirm.y + btnConfirm.height + 2 * padding
        padding: 32

        Item {
            width: parent.width
            height: parent.height

            Item {
                width: parent.width
                height: 60
                Text {
                    property string textKey: "quest_title"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "主线任务"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Rectangle { y: 58; width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }
            }
            Label {
                id: questDesc
                y: 88
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ""
                color: Theme.inkSoft
                fontSize: Theme.body
                wrapMode: Text.WordWrap
            }

            Item {
                id: rewardResourceRoot
                y: questDesc.y + questDesc.height + 32
                width: parent.width
                height: rewardsRoot.y + 176
                Text {
                    property string textKey: "quest_rewards"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "任务奖励"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    font.bold: true
                }
                Row {
                    id: rewardsRoot
                    y: 46
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    Component {
                        id: rewardTemplate
                        ResourceEntry {}
                    }
                }
            }

            Item {
                id: functionUnlockRoot
                y: rewardResourceRoot.y
                width: parent.width
                height: 50 + Math.max(136, functionDesc.height)
                visible: false
                Text {
                    property string textKey: "quest_function"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "功能开启"
                    color: Theme.jadeDeep
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    font.bold: true
                }
                RoundRect {
                    x: 12
                    anchors.verticalCenter: functionDesc.verticalCenter
                    width: 136; height: 136; corner: 68
                    color: Theme.paperShade
                    border.color: Theme.gold
                    border.width: 2
                }
                Sprite {
                    id: functionIcon
                    x: 24
                    anchors.verticalCenter: functionDesc.verticalCenter
                    width: 112; height: 112
                    aspect: Sprite.Fit
                    source: ""
                }
                Label {
                    id: functionDesc
                    x: 168; y: 50
                    width: parent.width - 180
                    // At least the height of the icon, so a short text sits beside its middle.
                    height: Math.max(136, implicitHeight)
                    verticalAlignment: Text.AlignVCenter
                    text: ""
                    color: Theme.ink
                    fontSize: Theme.body
                    wrapMode: Text.WordWrap
                }
            }

            // The seal stands between the rewards and the button, clear of both even turned.
            Item {
                id: completeLabel
                anchors.right: parent.right
                y: Math.max(questDesc.y + questDesc.height,
                            rewardResourceRoot.visible ? rewardResourceRoot.y + rewardResourceRoot.height : 0,
                            functionUnlockRoot.visible ? functionUnlockRoot.y + functionUnlockRoot.height : 0)
                width: 120; height: 124
                visible: false
                Item {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    rotation: -14
                    RoundRect {
                        anchors.fill: parent
                        corner: 18
                        color: "transparent"
                        border.color: Theme.cinnabar
                        border.width: 5
                        opacity: 0.9
                    }
                    Text {
                        property string textKey: "common_complete"
                        anchors.centerIn: parent
                        text: "完成"
                        color: Theme.cinnabar
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.title
                        font.bold: true
                    }
                }
            }

            Button {
                id: btnConfirm
                anchors.horizontalCenter: parent.horizontalCenter
                y: completeLabel.y + (completeLabel.visible ? completeLabel.height : 0) + 28
                width: 320
                text: ""
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
