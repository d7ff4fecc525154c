import QtQuick
import Moxian.Engine
import Moxian.Kit

// The end of a boss fight. A win unrolls a jade-sealed scroll with the rewards; a loss shows the
// cinnabar seal and the roads to a stronger hero. The animator shows one or neither; the view
// itself stays on, and only its buttons go on from it.
Item {
    id: pop
    width: 700
    height: 1500

    Item {
        id: anim
        anchors.fill: parent

        PointerArea {
            id: blocker
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.65 }
        }

        Item {
            id: winRoot
            anchors.fill: parent
            Panel {
                id: winPanel
                anchors.centerIn: parent
                width: 580
                height: 660
                padding: 34
                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -6
                    width: 150; height: 150
                    aspect: Sprite.Fit
                    source: "qrc:/art/ui/victory_seal.svg"
                }
                Text {
                    property string textKey: "boss_result_win"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 150
                    text: "斩妖除魔"
                    color: Theme.jadeDeep
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.title
                    font.bold: true
                }
                Text {
                    property string textKey: "boss_result_reward"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 226
                    text: "获得奖励"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                }
                Column {
                    id: rewardRoot
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 270
                    spacing: 12
                    RewardLine { id: rewardCoin }
                    RewardLine { id: rewardExp }
                }
                Button {
                    id: btnWinContinue
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 300
                    text: "继续"
                    textKey: "boss_result_continue"
                }
            }
        }

        Item {
            id: failRoot
            anchors.fill: parent
            Panel {
                id: failPanel
                anchors.centerIn: parent
                width: 600
                height: 700
                padding: 34
                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -6
                    width: 140; height: 140
                    aspect: Sprite.Fit
                    source: "qrc:/art/ui/broken_seal.svg"
                }
                Text {
                    property string textKey: "boss_result_fail"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 140
                    text: "功亏一篑"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.title
                    font.bold: true
                }
                Text {
                    property string textKey: "boss_result_fail_hint"
                    y: 214
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "妖魔尚强，不妨先去变强再来"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body - 4
                }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 270
                    spacing: 14
                    Button {
                        id: btnJumpShop
                        width: 400
                        style: "ink"
                        text: "去商店"
                        textKey: "boss_jump_shop"
                        iconSource: "qrc:/art/icons/coin_pouch.svg"
                    }
                    Button {
                        id: btnJumpInventory
                        width: 400
                        style: "ink"
                        text: "整理行囊"
                        textKey: "boss_jump_inventory"
                        iconSource: "qrc:/art/icons/weapon_sword.svg"
                    }
                    Button {
                        id: btnJumpSkill
                        width: 400
                        style: "ink"
                        text: "参悟功法"
                        textKey: "boss_jump_skill"
                        iconSource: "qrc:/art/items/book_sword_azure_edge.svg"
                    }
                }
                Button {
                    id: btnFailContinue
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 300
                    text: "再接再厉"
                    textKey: "boss_result_fail_continue"
                }
            }
        }
    }
}
