import QtQuick
import Moxian.Kit

// Art sheet, page 7: the artifact family under the attack-speed buff: the gourd floats on the
// stage, fires bullets of qi on straight, curved and wavy paths with a flash at its mouth, while
// the buff's vignette, edge strokes and ring are showing. Placement only.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    component Bullet: Image {
        width: 44
        height: 66
        sourceSize: Qt.size(128, 192)
        source: "qrc:/art/main/spell_bullet.svg"
    }

    MockStage {
        y: 96
        scape: "fire"
        Image {
            x: 380
            y: 700
            width: 200
            height: 46
            sourceSize: Qt.size(256, 64)
            source: "qrc:/art/enemies/shadow.svg"
        }
        Image {
            x: 350
            y: 400
            width: 250
            height: 250
            sourceSize: Qt.size(512, 512)
            source: "qrc:/art/enemies/bat_demon.svg"
        }
        Image {
            x: 70
            y: 560
            width: 130
            height: 130
            sourceSize: Qt.size(256, 256)
            source: "qrc:/art/items/artifact_gourd.svg"
        }
        Image {
            x: 112
            y: 532
            width: 90
            height: 90
            opacity: 0.9
            sourceSize: Qt.size(256, 256)
            source: "qrc:/art/main/muzzle_flash.svg"
        }
        Bullet { x: 178; y: 607; rotation: 69.7 }
        Bullet { x: 278; y: 527; rotation: 83.3 }
        Bullet { x: 358; y: 567; rotation: 56.3; opacity: 0.8 }
        Image {
            x: 410
            y: 450
            width: 130
            height: 130
            sourceSize: Qt.size(256, 256)
            source: "qrc:/art/main/hit_spark.svg"
        }
        MockDamage { x: 400; y: 330; text: "- 2,340" }
        MockDamage { x: 470; y: 390; text: "- 2,180"; opacity: 0.7; font.pixelSize: 34 }

        MockHpBar {
            x: 140
            y: 196
            name: "血翼蝠妖"
            fill: 0.78
        }

        Item {
            x: 24
            y: 760
            width: 100
            height: 100
            Image { anchors.fill: parent; sourceSize: Qt.size(200, 200); source: "qrc:/art/main/ring_track.svg" }
            Image { anchors.fill: parent; sourceSize: Qt.size(200, 200); source: "qrc:/art/main/speed_buff_ring.svg" }
            Label {
                anchors.centerIn: parent
                text: "57.9秒"
                fontSize: Theme.small
                color: Theme.paper
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
    }

    // The buff's look over the whole screen.
    Image {
        anchors.fill: parent
        sourceSize: Qt.size(700, 1500)
        source: "qrc:/art/ui/vignette.svg"
    }
    Image {
        anchors.fill: parent
        opacity: 0.7
        sourceSize: Qt.size(700, 1500)
        source: "qrc:/art/vfx/screen_stroke.svg"
    }

    MockTopBar { coin: "3.46亿"; gems: "1,024"; tokens: "12" }

    Column {
        y: 134
        width: 700
        spacing: 2
        Label {
            width: 700
            horizontalAlignment: Text.AlignHCenter
            text: "第15关  熔岩古刹"
            fontSize: Theme.title
            font.bold: true
            color: Theme.paper
            style: Text.Outline
            styleColor: Theme.ink
        }
        Label {
            width: 700
            horizontalAlignment: Text.AlignHCenter
            text: "战力 2,480,000"
            fontSize: Theme.body
            color: Theme.paperShade
        }
    }

    Panel {
        x: 20
        y: 1010
        width: 660
        height: 340
        Column {
            width: parent.width
            spacing: 20
            Row {
                spacing: 28
                Image {
                    width: 56
                    height: 56
                    sourceSize: Qt.size(128, 128)
                    source: "qrc:/art/icons/weapon_talisman.svg"
                }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "攻速 6.0次/秒"; fontSize: Theme.body; color: Theme.jadeDeep }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "暴击 9.0%"; fontSize: Theme.body; color: Theme.cinnabar }
            }
            Label { text: "法术：三昧真火诀"; fontSize: Theme.body; color: "#55347a" }
            Row {
                spacing: 16
                Repeater {
                    model: [["purple", "artifact_gourd"], ["blue", "artifact_bell"], ["orange", "artifact_mirror"],
                            ["red", "artifact_seal"], ["green", "goods_pill"]]
                    Image {
                        width: 104
                        height: 104
                        sourceSize: Qt.size(208, 208)
                        source: "qrc:/art/items/frame_" + modelData[0] + ".svg"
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
