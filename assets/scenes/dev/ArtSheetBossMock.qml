import QtQuick
import Moxian.Kit

// Art sheet, page 6: a boss fight as a player sees it, with the fist family equipped: phantom
// fists shoot in from both screen edges at the boss, a brush stroke and sparks where they land,
// the countdown ring and the escape button; the tab bar is hidden in boss mode. Placement only.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    MockStage {
        y: 96
        scape: "snow"
        Image {
            x: 230
            y: 700
            width: 300
            height: 60
            sourceSize: Qt.size(256, 64)
            source: "qrc:/art/enemies/shadow.svg"
        }
        Image {
            x: 210
            y: 390
            width: 340
            height: 340
            sourceSize: Qt.size(640, 640)
            source: "qrc:/art/enemies/boss_snow_ape.svg"
        }
        Image {
            x: 115
            y: 457
            width: 110
            height: 165
            rotation: 95.9
            sourceSize: Qt.size(256, 384)
            source: "qrc:/art/main/phantom_fist.svg"
        }
        Image {
            x: 525
            y: 417
            width: 110
            height: 165
            rotation: -104.8
            opacity: 0.8
            sourceSize: Qt.size(256, 384)
            source: "qrc:/art/main/phantom_fist.svg"
        }
        Image {
            x: 300
            y: 470
            width: 180
            height: 90
            rotation: 30
            opacity: 0.85
            sourceSize: Qt.size(512, 256)
            source: "qrc:/art/vfx/brush_slash.svg"
        }
        Image {
            x: 310
            y: 480
            width: 130
            height: 130
            sourceSize: Qt.size(256, 256)
            source: "qrc:/art/main/hit_spark.svg"
        }
        MockDamage { x: 380; y: 330; crit: true; text: "- 48,600" }
        MockDamage { x: 150; y: 390; text: "- 9,720" }
        MockDamage { x: 470; y: 410; text: "- 9,150"; opacity: 0.6; font.pixelSize: 32 }

        MockHpBar {
            x: 140
            y: 170
            name: "雪岭白猿"
            fill: 0.4
        }

        // The boss countdown, left; the escape button, right.
        Item {
            x: 24
            y: 250
            width: 112
            height: 112
            Image { anchors.fill: parent; sourceSize: Qt.size(224, 224); source: "qrc:/art/main/ring_track.svg" }
            Image { anchors.fill: parent; sourceSize: Qt.size(224, 224); source: "qrc:/art/main/boss_timer_ring.svg" }
            Label {
                anchors.centerIn: parent
                text: "18.6"
                fontSize: Theme.heading
                font.bold: true
                color: Theme.paper
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
        Button {
            x: 530
            y: 270
            width: 150
            text: "撤退"
            style: "ink"
        }
    }

    MockTopBar {}

    Label {
        y: 134
        width: 700
        horizontalAlignment: Text.AlignHCenter
        text: "首领挑战"
        fontSize: Theme.title
        font.bold: true
        color: Theme.cinnabar
    }

    // The battle HUD under the stage; no tab bar while the boss fight runs.
    Panel {
        x: 20
        y: 1010
        width: 660
        height: 460
        Column {
            width: parent.width
            spacing: 22
            Row {
                spacing: 28
                Image {
                    width: 56
                    height: 56
                    sourceSize: Qt.size(128, 128)
                    source: "qrc:/art/icons/weapon_fist.svg"
                }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "攻速 3.1次/秒"; fontSize: Theme.body }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "暴击 18.5%"; fontSize: Theme.body; color: Theme.cinnabar }
            }
            Label { text: "拳法：裂石崩云拳"; fontSize: Theme.body; color: Theme.jade }
            Row {
                spacing: 20
                Image {
                    width: 150
                    height: 150
                    sourceSize: Qt.size(320, 320)
                    source: "qrc:/art/items/frame_orange.svg"
                    Image {
                        anchors.centerIn: parent
                        width: 116
                        height: 116
                        sourceSize: Qt.size(256, 256)
                        source: "qrc:/art/items/fist_dragon_gauntlet.svg"
                    }
                }
                Column {
                    spacing: 10
                    anchors.verticalCenter: parent.verticalCenter
                    Label { text: "龙鳞拳套"; fontSize: Theme.heading; color: "#a4561c" }
                    Label { text: "攻击 +1,260"; fontSize: Theme.body; color: Theme.inkSoft }
                    Label { text: "拳影自屏边飞出"; fontSize: Theme.small; color: Theme.inkFaint }
                }
            }
            Label { text: "击败奖励"; fontSize: Theme.body; color: Theme.inkSoft }
            Row {
                spacing: 36
                Repeater {
                    model: [["vfx/coin", "86.4万"], ["currency/battle_exp", "1,200"], ["icons/ng_token", "1"]]
                    Row {
                        spacing: 10
                        Image {
                            width: 52
                            height: 52
                            sourceSize: Qt.size(128, 128)
                            source: "qrc:/art/" + modelData[0] + ".svg"
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData[1]
                            fontSize: Theme.body
                        }
                    }
                }
            }
        }
    }
}
