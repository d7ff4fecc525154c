import QtQuick
import Moxian.Engine
import Moxian.Kit

// The boss preview: the boss rises from an ink wash behind its name, its opening words below, then
// its health and resistances, the rewards of a win and the cinnabar button that starts the fight.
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
        id: rootGroup
        anchors.fill: parent

        Panel {
            id: contentRoot
            anchors.centerIn: parent
            width: 620
            height: body.height + 2 * padding
            padding: 30

            Column {
                id: body
                width: parent.width
                spacing: 16

                Item {
                    id: stage
                    width: parent.width
                    height: 420
                    RoundRect {
                        anchors.fill: parent
                        corner: 10
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: "#e9e2d2" }
                            GradientStop { position: 0.7; color: "#cfc6b2" }
                            GradientStop { position: 1.0; color: "#a89f8a" }
                        }
                    }
                    Sprite {
                        anchors.fill: parent
                        opacity: 0.5
                        source: "qrc:/art/bg/mountains.svg"
                        aspect: Sprite.Crop
                    }
                    Sprite {
                        id: model
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10
                        width: 380
                        height: 330
                        aspect: Sprite.Fit
                        fillMethod: Sprite.Vertical
                        fillOrigin: Sprite.Bottom
                        fillAmount: 1
                        source: ""
                    }
                    RoundRect {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 14
                        width: Math.min(parent.width - 40, bossName.implicitWidth + 60)
                        height: 60
                        corner: 8
                        color: Theme.cinnabar
                        border.color: Theme.goldLight
                        border.width: 2
                        Label {
                            id: bossName
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 24)
                            text: ""
                            color: Theme.paper
                            fontSize: Theme.heading - 4
                            font.bold: true
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                    }
                }

                Label {
                    id: description
                    width: parent.width
                    text: ""
                    color: Theme.ink
                    fontSize: Theme.body - 4
                    lineHeight: 1.15
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }

                StatRow {
                    id: hp
                    width: parent.width
                    caption: "气血"
                    captionKey: "boss_detail_hp"
                    valueColor: Theme.cinnabar
                }

                Text {
                    property string textKey: "boss_detail_resist"
                    visible: resists.height > 0
                    text: "抗性"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                }
                Flow {
                    id: resists
                    width: parent.width
                    spacing: 12
                    StatRow { style: "Sword"; width: 274; caption: "剑"; captionKey: "boss_resist_sword" }
                    StatRow { style: "Fist"; width: 274; caption: "拳"; captionKey: "boss_resist_fist" }
                    StatRow { style: "Spell"; width: 274; caption: "术"; captionKey: "boss_resist_spell" }
                    StatRow { style: "InternalArt"; width: 274; caption: "内功"; captionKey: "boss_resist_internal" }
                    StatRow { style: "ExternalArt"; width: 274; caption: "外功"; captionKey: "boss_resist_external" }
                }

                Text {
                    property string textKey: "boss_detail_reward"
                    text: "胜者可得"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                }
                Row {
                    id: rewardRoot
                    spacing: 12
                    RewardLine { id: coin; width: 274 }
                    RewardLine { id: exp; width: 274 }
                }

                Item { width: 1; height: 8 }
                Button {
                    id: btnConfirm
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 340
                    style: "cinnabar"
                    text: "挑战"
                    textKey: "boss_detail_challenge"
                }
            }
        }

        PointerArea {
            id: btnX
            x: contentRoot.x + contentRoot.width - 58
            y: contentRoot.y - 18
            width: 76
            height: 76
            RoundRect {
                anchors.centerIn: parent
                width: 56; height: 56; corner: 28
                color: Theme.cinnabar
                border.color: Theme.goldLight
                border.width: 2
                RoundRect { anchors.centerIn: parent; width: 30; height: 5; corner: 2; rotation: 45; color: Theme.paper }
                RoundRect { anchors.centerIn: parent; width: 30; height: 5; corner: 2; rotation: -45; color: Theme.paper }
            }
        }
    }
}
