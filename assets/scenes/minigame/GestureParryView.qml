import QtQuick
import Moxian.Engine
import Moxian.Kit

// The gesture parry duel. The play field is an ink-wash clearing in a bamboo grove with the
// duellist standing in the guard circle; rune orbs fly at him from the mist and he turns each
// aside when the player draws its rune anywhere on the screen. Over it: the life hearts, the
// score and the incense-stick countdown, the brushed labels, the introduction scroll, the revive
// query and the result scroll.
Item {
    id: view
    width: 700
    height: 1500

    // ---- The play field ----------------------------------------------------------------
    // It spans the stage it is moved onto, however wide the window; the duellist keeps its middle.
    Item {
        id: sceneRoot
        width: parent ? parent.width : 700
        height: parent ? parent.height : 1500
        // The table names the picture; a window shorter than it keeps the sky's birds whole.
        Item {
            anchors.fill: parent
            clip: true
            Landscape {
                id: sceneBackground
                source: ""
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#c8dfe6e1" }
                GradientStop { position: 0.45; color: "#30dfe6e1" }
                GradientStop { position: 1.0; color: "#a0e6d8bb" }
            }
        }
        Sprite {
            x: -60; y: 360; width: parent.width + 120; height: 560
            aspect: Sprite.Stretch
            opacity: 0.55
            source: "qrc:/art/battle/bamboo_far.svg"
        }
        // The clearing's earth fills the lowest quarter of the ground picture; the foreground starts
        // at that picture's foot, as in the battle, so the two meet without an edge.
        Sprite {
            x: -40; y: 716; width: parent.width + 80; height: 614
            aspect: Sprite.Stretch
            source: "qrc:/art/battle/bamboo_ground.svg"
        }
        Sprite {
            id: guardRing
            x: parent.width / 2 - 200; y: 900 - 200; width: 400; height: 400
            source: "qrc:/art/minigame/duel_ring.svg"
        }
        Sprite {
            id: duellist
            x: parent.width / 2 - 120; y: 900 - 190; width: 240; height: 300
            aspect: Sprite.Fit
            source: "qrc:/art/skin/default_figure.svg"
        }
        // The player: bullets fly at this point, hits and perfect parries measure from it.
        Item {
            id: spawnOrigin
            x: parent.width / 2 - 55; y: 900 - 55; width: 110; height: 110
        }
        Sprite {
            x: -40; y: 1330; width: parent.width + 80; height: 360
            aspect: Sprite.Stretch
            source: "qrc:/art/battle/bamboo_foreground.svg"
        }
        Component {
            id: bulletTemplate
            GestureParryBullet {}
        }
    }

    // ---- The screen part ---------------------------------------------------------------
    Item {
        id: uiRoot
        anchors.fill: parent

        // The whole screen takes the stroke; the controls above it take their own presses.
        PointerArea {
            id: drawSurface
            anchors.fill: parent
            Polyline {
                id: lineRenderer
                anchors.fill: parent
                lineWidth: 16
                color: "#e02b2621"
            }
        }

        Item {
            id: safeArea
            anchors.horizontalCenter: parent.horizontalCenter
            width: 700
            height: 1500

            // Head-up strip: hearts on the left, the score in the middle, the time on the right.
            RoundRect {
                x: 20; y: 40; width: parent.width - 40; height: 150
                corner: Theme.radius
                color: "#d8f3ead8"
                border.color: Theme.gold
                border.width: 2
            }
            Row {
                id: hpRoot
                x: 44; y: 64
                spacing: 6
                Component {
                    id: heartTemplate
                    GpHeart {}
                }
            }
            Text {
                property string textKey: "gp_score_label"
                x: 44; y: 140
                text: "剑意"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }
            Text {
                id: scoreText
                x: 110; y: 128
                width: 260
                text: "0"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 44
                font.bold: true
            }
            Column {
                x: parent.width - 210; y: 58
                width: 170
                spacing: 2
                Text {
                    property string textKey: "gp_time_label"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: "香尽之时"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                }
                Text {
                    id: countDownTime
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: "120.0"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: 52
                    font.bold: true
                }
            }
            Button {
                id: btnQuitGame
                x: 20; y: 206
                width: 160
                style: "ink"
                textKey: "gp_quit"
                text: "收剑"
            }
            // An ink plate under the hint, so it reads over the pale stepping stones.
            RoundRect {
                anchors.centerIn: drawHint
                width: drawHint.contentWidth + 48
                height: drawHint.contentHeight + 20
                corner: height / 2
                color: Theme.night
                opacity: 0.55
            }
            Text {
                id: drawHint
                property string textKey: "gp_draw_hint"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1400
                width: 620
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "于纸上任意处画出符印，即可格挡同印符弹"
                color: Theme.paper
                style: Text.Outline
                styleColor: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }

            // The score rises beside the quit button into the gap under the head-up strip, clear
            // of the labels and of the field where the runes are drawn.
            Item {
                id: scorePopRoot
                x: 200; y: 296; width: 400; height: 60
                Component {
                    id: scorePopTemplate
                    GpScorePop {}
                }
            }

            // The combo stays while it lasts; the two parry labels fade on their own.
            GpInfoPop { id: combo; anchors.horizontalCenter: parent.horizontalCenter; y: 370; tone: Theme.gold }
            GpInfoPop { id: prefectParry; anchors.horizontalCenter: parent.horizontalCenter; y: 450; autoHideTime: 1.2 }
            GpInfoPop { id: multiParry; anchors.horizontalCenter: parent.horizontalCenter; y: 530; tone: Theme.jadeDeep; autoHideTime: 1.2 }
        }

        // ---- Introduction ----
        Item {
            id: introductionRoot
            anchors.fill: parent
            PointerArea {
                anchors.fill: parent
                Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
            }
            Panel {
                id: introPanel
                anchors.centerIn: parent
                width: 620
                height: 760
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14
                    RoundRect {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56; height: 56; corner: 8
                        color: Theme.cinnabar
                        border.color: Theme.cinnabarLight
                        border.width: 2
                        Text {
                            anchors.centerIn: parent
                            property string textKey: "gesture_parry_seal"
                            color: Theme.paper
                            font.family: Theme.fontFamily
                            font.pixelSize: 34
                            font.bold: true
                        }
                    }
                    Text {
                        property string textKey: "gp_title"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "剑意御符"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.title
                        font.bold: true
                    }
                }
                Text {
                    property string textKey: "gp_intro"
                    y: 90
                    width: parent.width
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                    text: "符弹自雾中袭来，弹上各印一道符纹。\n于屏上画出同样的符纹，即可将其挡开；近身一刻挡下为完美格挡，连挡成势，分数倍增。\n心血五点，尽则可求一次续命。"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 380
                    columns: 6
                    spacing: 14
                    Repeater {
                        model: ["horizontal", "vertical", "peak", "valley", "zigzag", "circle"]
                        Sprite {
                            width: 78; height: 78
                            source: "qrc:/art/minigame/glyph_" + modelData + ".svg"
                        }
                    }
                }
                Button {
                    id: btnStart
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: btnQuit.top
                    anchors.bottomMargin: 18
                    width: 360
                    textKey: "gp_start"
                    text: "拔剑迎敌"
                }
                Button {
                    id: btnQuit
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 360
                    style: "ink"
                    textKey: "gp_leave"
                    text: "暂且离去"
                }
            }
        }

        // ---- Revive query ----
        Item {
            id: revivePopRoot
            anchors.fill: parent
            PointerArea {
                anchors.fill: parent
                Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
            }
            Panel {
                id: reviveMsgBox
                anchors.centerIn: parent
                width: 600
                // The two choices follow the query, and the panel ends under them.
                height: reviveQueryMsg.y + reviveQueryMsg.height + 44 + btnReviveConfirm.height
                        + 18 + btnReviveContinue.height + 2 * padding
                Text {
                    property string textKey: "gp_revive_title"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "心血已尽"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Text {
                    id: reviveQueryMsg
                    y: 76
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Button {
                    id: btnReviveConfirm
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: btnReviveContinue.top
                    anchors.bottomMargin: 18
                    width: 380
                    textKey: "gp_revive_confirm"
                    text: "观影续命"
                    iconSource: "qrc:/art/icons/ad_scroll.svg"
                }
                Button {
                    id: btnReviveContinue
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 380
                    style: "ink"
                    textKey: "gp_revive_decline"
                    text: "就此收剑"
                }
            }
        }

        // ---- Result ----
        Item {
            id: resultPanel
            anchors.fill: parent
            PointerArea {
                id: resultBg
                anchors.fill: parent
                visible: false
                Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
            }
            Panel {
                id: resultBody
                anchors.centerIn: parent
                width: 620
                height: 760
                visible: false
                Text {
                    property string textKey: "gp_result_title"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "此战战果"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.title
                    font.bold: true
                }
                Rectangle { y: 70; width: parent.width; height: 2; color: Theme.gold; opacity: 0.7 }
                Column {
                    y: 100
                    width: parent.width
                    spacing: 18
                    Text { id: resultPlayTime; width: parent.width; color: Theme.inkSoft; font.family: Theme.fontFamily; font.pixelSize: Theme.body }
                    Text { id: resultParries; width: parent.width; color: Theme.inkSoft; font.family: Theme.fontFamily; font.pixelSize: Theme.body }
                    Text { id: resultPerfects; width: parent.width; color: Theme.inkSoft; font.family: Theme.fontFamily; font.pixelSize: Theme.body }
                    Text { id: resultCombo; width: parent.width; color: Theme.inkSoft; font.family: Theme.fontFamily; font.pixelSize: Theme.body }
                }
                Text {
                    id: resultScore
                    y: 380
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: 46
                    font.bold: true
                }
                Button {
                    id: btnContinue
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: btnChallenge.top
                    anchors.bottomMargin: 18
                    width: 360
                    textKey: "gp_result_continue"
                    text: "收剑回山"
                }
                Button {
                    id: btnChallenge
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 360
                    style: "ink"
                    textKey: "gp_result_challenge"
                    text: "下战书"
                }
            }
        }
    }
    // The drawing board's settings: the least distance between recorded points, in screen units,
    // and the most hearts shown.
    Item {
        id: board
        property real minPointDistance: 10
        property int maxHpDisplay: 5
    }
}
