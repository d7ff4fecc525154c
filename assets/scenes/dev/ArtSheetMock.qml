import QtQuick
import Moxian.Kit

// Art sheet, page 5: the battle stage composed as a player sees it, so the look can be judged as
// a whole: landscape layers, a minion under attack by the hero's sword formation, damage numbers,
// loot flying out, the top bar, the boss seal and the tab bar. Placement only; nothing moves.
Rectangle {
    id: mock
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    component Sword: Image {
        width: 88
        height: 88
        sourceSize: Qt.size(128, 128)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/art/items/sword_jade.svg"
    }
    // The stage.
    MockStage {
        y: 96
        scape: "bamboo"
        Image {
            x: 92
            y: 668
            width: 40
            height: 40
            sourceSize: Qt.size(96, 96)
            source: "qrc:/art/items/treasure_stone.svg"
        }
        Image {
            x: 360
            y: 722
            width: 220
            height: 50
            sourceSize: Qt.size(256, 64)
            source: "qrc:/art/enemies/shadow.svg"
        }
        Image {
            id: minion
            x: 340
            y: 490
            width: 260
            height: 260
            sourceSize: Qt.size(512, 512)
            source: "qrc:/art/enemies/fox_spirit.svg"
        }
        Sword { x: 26; y: 416; rotation: 121 }
        Sword { x: 86; y: 346; rotation: 132.4 }
        Sword { x: 166; y: 306; rotation: 143.4 }
        Sword { x: 56; y: 536; rotation: 108 }
        Sword { x: 146; y: 456; rotation: 125.5 }
        Image {
            x: 270
            y: 430
            width: 36
            height: 200
            rotation: 126
            opacity: 0.85
            sourceSize: Qt.size(96, 512)
            source: "qrc:/art/main/sword_trail.svg"
        }
        Sword { x: 312; y: 492; rotation: 126; width: 100; height: 100 }
        Image {
            x: 380
            y: 560
            width: 150
            height: 150
            sourceSize: Qt.size(256, 256)
            source: "qrc:/art/main/hit_spark.svg"
        }
        Image {
            x: 370
            y: 540
            width: 200
            height: 100
            rotation: -20
            opacity: 0.8
            sourceSize: Qt.size(512, 256)
            source: "qrc:/art/vfx/brush_slash.svg"
        }
        Repeater {
            model: [[250, 520, 46], [600, 470, 40], [610, 600, 36], [200, 610, 32]]
            Image {
                x: modelData[0]
                y: modelData[1]
                width: modelData[2]
                height: modelData[2]
                sourceSize: Qt.size(128, 128)
                source: "qrc:/art/vfx/coin.svg"
            }
        }
        Image { x: 236; y: 500; width: 40; height: 40; sourceSize: Qt.size(128, 128); source: "qrc:/art/main/loot_sparkle.svg" }
        Image { x: 590; y: 452; width: 36; height: 36; sourceSize: Qt.size(128, 128); source: "qrc:/art/main/loot_sparkle.svg" }
        MockDamage { x: 420; y: 430; text: "- 1,280" }
        MockDamage { x: 330; y: 360; crit: true; text: "- 5,120" }
        MockDamage { x: 480; y: 480; text: "- 960"; opacity: 0.6; font.pixelSize: 32 }
        Text {
            x: 560
            y: 408
            text: "+1,280"
            color: Theme.goldLight
            style: Text.Outline
            styleColor: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: 30
            font.bold: true
        }

        // Enemy name and health above the minion.
        MockHpBar {
            x: 140
            y: 196
            name: "赤尾狐"
            fill: 0.62
        }

        // Attack-speed buff ring, left; boss seal, right.
        Item {
            x: 24
            y: 760
            width: 100
            height: 100
            Image { anchors.fill: parent; sourceSize: Qt.size(200, 200); source: "qrc:/art/main/ring_track.svg" }
            Image { anchors.fill: parent; sourceSize: Qt.size(200, 200); source: "qrc:/art/main/speed_buff_ring.svg" }
            Label {
                anchors.centerIn: parent
                text: "42.5秒"
                fontSize: Theme.small
                color: Theme.paper
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
        Column {
            x: 556
            y: 740
            spacing: 0
            Image { width: 124; height: 124; sourceSize: Qt.size(256, 256); source: "qrc:/art/main/boss_seal.svg" }
            Label {
                width: 124
                horizontalAlignment: Text.AlignHCenter
                text: "挑战首领"
                fontSize: Theme.small
                color: Theme.paper
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
    }

    MockTopBar {}

    // Level line over the sky.
    Column {
        x: 0
        y: 134
        width: 700
        spacing: 2
        Label {
            width: 700
            horizontalAlignment: Text.AlignHCenter
            text: "第7关  竹林幽径"
            fontSize: Theme.title
            font.bold: true
        }
        Label {
            width: 700
            horizontalAlignment: Text.AlignHCenter
            text: "战力 15,360"
            fontSize: Theme.body
            color: Theme.inkSoft
        }
    }

    // The battle HUD under the stage.
    Panel {
        x: 20
        y: 1000
        width: 660
        height: 360
        Column {
            width: parent.width
            spacing: 18
            Row {
                spacing: 40
                Label { text: "攻速 2.4次/秒"; fontSize: Theme.body }
                Label { text: "暴击 12.0%"; fontSize: Theme.body; color: Theme.cinnabar }
                Label { text: "青锋剑诀"; fontSize: Theme.body; color: Theme.jade }
            }
            Label {
                width: parent.width
                text: "主线：击败竹谷中的赤尾狐 12/20"
                fontSize: Theme.body
                color: Theme.jadeDeep
            }
            Item {
                width: parent.width
                height: 64
                Image {
                    anchors.fill: parent
                    sourceSize: Qt.size(600, 80)
                    source: "qrc:/art/ui/toast_strip.svg"
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Image {
                        width: 40
                        height: 40
                        sourceSize: Qt.size(96, 96)
                        source: "qrc:/art/items/treasure_stone.svg"
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "获得 璞玉原石 x 1"
                        fontSize: Theme.body
                        color: Theme.goldLight
                    }
                }
            }
            Row {
                spacing: 16
                Repeater {
                    model: [["green", "goods_herb"], ["blue", "sword_frost"], ["purple", "artifact_gourd"],
                            ["orange", "book_sword_taiyi"], ["red", "sword_dragon"]]
                    Item {
                        width: 104
                        height: 104
                        Image { anchors.fill: parent; sourceSize: Qt.size(208, 208); source: "qrc:/art/items/frame_" + modelData[0] + ".svg" }
                        Image {
                            anchors.centerIn: parent
                            width: 78
                            height: 78
                            sourceSize: Qt.size(156, 156)
                            source: "qrc:/art/items/" + modelData[1] + ".svg"
                        }
                    }
                }
            }
        }
    }

    MockTabBar { active: 2 }
}
