import QtQuick
import Moxian.Engine
import Moxian.Kit

// The battle tab over the stage. The whole page is the tap area; the level's title hangs under
// the hero line, the enemy's name and health above the enemy, the hero's attack figures at the
// lower left and the speed buff at the lower right. In boss mode the level title gives way to the
// countdown seal and the retreat button.
Item {
    id: page
    width: 700
    height: 1500

    // Each press anywhere on the battle is one attack.
    PointerArea {
        id: battleTouch
        anchors.fill: parent
    }

    // The level: a strip of rice paper with the title and a line of description.
    Item {
        id: levelRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 206
        width: 440
        height: 104
        RoundRect {
            anchors.fill: parent
            corner: 12
            color: Theme.paper
            opacity: 0.88
            border.color: Theme.gold
            border.width: 2
        }
        RoundRect {
            anchors.fill: parent
            anchors.margins: 6
            corner: 8
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 1
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 2
            Label {
                id: levelTitle
                width: parent.width
                text: ""
                fontSize: Theme.body + 2
                font.bold: true
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                id: levelDesc
                width: parent.width
                text: ""
                fontSize: Theme.small - 2
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    // The boss countdown: a cinnabar seal ringed in gold with the seconds left.
    Item {
        id: bossRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        width: 200
        height: 150
        visible: false
        RoundRect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 108
            height: 108
            corner: 54
            color: Theme.ink
            opacity: 0.7
        }
        Sprite {
            id: countDownLine
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 128
            source: "qrc:/art/main/boss_timer_ring.svg"
        }
        Label {
            id: countDownTimer
            anchors.centerIn: countDownLine
            text: "30.0"
            color: Theme.paper
            fontSize: Theme.heading
            font.bold: true
            wrapMode: Text.NoWrap
            style: Text.Outline
            styleColor: Theme.cinnabar
        }
    }

    EnemyView {
        id: minionView
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
    }
    EnemyView {
        id: bossView
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350
        visible: false
    }

    // The main quest on a rice-paper strip with a cinnabar seal; touching it opens the details.
    Item {
        id: questRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1050
        width: 560
        height: 84

        Item {
            id: mainQuestRoot
            anchors.fill: parent
            PointerArea {
                id: btnQuestDetail
                anchors.fill: parent
                RoundRect {
                    anchors.fill: parent
                    corner: 14
                    color: Theme.ink
                    opacity: 0.66
                    border.color: Theme.gold
                    border.width: 2
                }
                RoundRect {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60; height: 60; corner: 10
                    color: Theme.cinnabar
                    border.color: Theme.goldLight
                    border.width: 2
                    Text {
                        property string textKey: "quest_seal"
                        anchors.centerIn: parent
                        text: "主线"
                        color: Theme.paper
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small
                        font.bold: true
                    }
                }
                Label {
                    id: mainQuestDesc
                    x: 88
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 104
                    horizontalAlignment: Text.AlignHCenter
                    text: ""
                    color: "white"
                    fontSize: Theme.body
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }

    // The hero's attack figures on an ink card, dark enough under any landscape that the skill's
    // name reads in its quality colour (white for the plainest) and the figures keep their size.
    Item {
        id: infoRoot
        x: 20
        y: 1160
        width: 250
        height: 150
        RoundRect {
            anchors.fill: parent
            corner: 14
            color: Theme.night
            opacity: 0.9
            border.color: Theme.gold
            border.width: 1
        }
        Sprite {
            id: weaponTypeIcon
            x: 14
            y: 14
            width: 56
            height: 56
            aspect: Sprite.Fit
            source: "qrc:/art/icons/weapon_fist.svg"
        }
        Column {
            x: 80
            y: 12
            width: parent.width - 92
            spacing: 4
            Label {
                id: attackSpeedLabel
                width: parent.width
                text: ""
                color: Theme.goldLight
                fontSize: Theme.small + 4
                font.bold: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                id: critLabel
                width: parent.width
                text: ""
                color: Theme.paper
                fontSize: Theme.small + 4
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        Text {
            id: skillCaption
            property string textKey: "battle_skill_caption"
            x: 14
            anchors.verticalCenter: skillLabel.verticalCenter
            text: "功法"
            color: Theme.paperDeep
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Label {
            id: skillLabel
            x: 14 + skillCaption.implicitWidth + 12
            y: 100
            width: parent.width - x - 14
            text: ""
            color: Theme.paper
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    // The speed buff: a jade disc whose ring empties as the buff runs out.
    PointerArea {
        id: btnSpeedBuff
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 1140
        width: 150
        height: 190
        RoundRect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 124
            height: 124
            corner: 62
            border.color: Theme.goldLight
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.jadeLight }
                GradientStop { position: 1.0; color: Theme.jadeDeep }
            }
        }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 128
            height: 128
            source: "qrc:/art/main/ring_track.svg"
        }
        Sprite {
            id: speedTimerFrame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 128
            height: 128
            visible: false
            source: "qrc:/art/main/speed_buff_ring.svg"
            fillMethod: Sprite.Radial360
            fillOrigin: Sprite.Top
            fillAmount: 1
        }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 72
            height: 72
            aspect: Sprite.Fit
            source: "qrc:/art/icons/weapon_sword.svg"
        }
        RoundRect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            width: Math.max(130, speedTxt.implicitWidth + 24)
            height: 40
            corner: 8
            color: Theme.ink
            opacity: 0.8
            border.color: Theme.gold
            border.width: 1
        }
        Label {
            id: speedTxt
            anchors.horizontalCenter: parent.horizontalCenter
            y: 146
            text: ""
            color: Theme.goldLight
            fontSize: Theme.small
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }

    // Before auto-attack unlocks: an advertisement switches it on early.
    Button {
        id: btnPreAutoAtk
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 1240
        width: 230
        text: "自动出招"
        textKey: "battle_pre_auto_atk"
        iconSource: "qrc:/art/icons/ad_scroll.svg"
        fontSize: Theme.small + 2
    }

    Button {
        id: btnEscape
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1360
        width: 220
        style: "cinnabar"
        text: "撤退"
        textKey: "battle_escape"
        visible: false
    }
}
