import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The relic board: a night sky over misty peaks, the eight trigrams turning slowly behind the
// relics on their twelve places, the token balance at the top, and the chosen relic's story,
// effect and price on a rice-paper scroll below. The effect list opens over the board.
Item {
    id: relics
    width: 700
    height: 1500

    PointerArea { anchors.fill: parent }
    Rectangle {
        id: skyBg
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1b2430" }
            GradientStop { position: 0.45; color: "#33414a" }
            GradientStop { position: 1.0; color: "#5f6b66" }
        }
    }
    Sprite {
        y: 600
        width: parent.width; height: 420
        aspect: Sprite.Stretch
        opacity: 0.9
        source: "qrc:/art/relic/peaks.svg"
    }
    // The near range's ink carried down to the bottom edge, so the ground has no seam.
    Rectangle {
        y: 600 + 419
        width: parent.width; height: Math.max(0, parent.height - y)
        color: "#262d2c"
        opacity: 0.9 * 0.85
    }
    // The ring stays inside the relics' names, which hang below their icons toward it.
    Sprite {
        id: baguaBg
        x: parent.width / 2 - 180; y: 530 - 180
        width: 360; height: 360
        aspect: Sprite.Fit
        opacity: 0.9
        source: "qrc:/art/relic/bagua.svg"
    }

    // The header: back, title, tokens.
    Rectangle {
        width: parent.width; height: 150
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0.11, 0.13, 0.14, 0.95) }
            GradientStop { position: 1.0; color: Qt.rgba(0.11, 0.13, 0.14, 0.0) }
        }
    }
    Button {
        id: btnBack
        x: 20; y: 36
        width: 150
        style: "ink"
        text: "返回"
        textKey: "relic_btn_back"
    }
    Text {
        property string textKey: "relic_board_title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        text: "法宝阁"
        color: Theme.goldLight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.title
        font.bold: true
    }
    Item {
        id: ngTokenItem
        x: parent.width - 190; y: 44
        width: 170; height: 64
        RoundRect {
            anchors.fill: parent
            corner: 32
            color: Theme.ink
            opacity: 0.75
            border.color: Theme.gold
            border.width: 2
        }
        Sprite {
            id: ngTokenIcon
            x: 6; y: 4
            width: 56; height: 56
            aspect: Sprite.Fit
            source: "qrc:/art/icons/ng_token.svg"
        }
        Label {
            id: ngTokenCount
            x: 68
            width: 94; height: 64
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            color: Theme.paper
            text: "0"
        }
    }
    Button {
        id: btnEffectList
        x: parent.width - 210; y: 128
        width: 190
        style: "ink"
        fontSize: Theme.small + 2
        text: "效果一览"
        textKey: "relic_btn_effects"
    }
    Row {
        x: 24; y: 146
        spacing: 8
        Text {
            property string textKey: "relic_effect_count"
            text: "已得法宝"
            color: Theme.paperShade
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small + 2
        }
        Label {
            id: effectCount
            text: "0"
            color: Theme.goldLight
            fontSize: Theme.small + 2
            wrapMode: Text.NoWrap
        }
    }

    // The twelve places of the board, in table order from the top, clockwise.
    Item {
        id: nodeRoot
        // The ring keeps its design column, centred on a wider canvas.
        anchors.horizontalCenter: parent.horizontalCenter
        width: 700; height: parent.height
        Item { id: node0; x: 292; y: 175; width: 116; height: 140 }
        Item { id: node1; x: 427; y: 213; width: 116; height: 140 }
        Item { id: node2; x: 526; y: 318; width: 116; height: 140 }
        Item { id: node3; x: 562; y: 460; width: 116; height: 140 }
        Item { id: node4; x: 526; y: 602; width: 116; height: 140 }
        Item { id: node5; x: 427; y: 707; width: 116; height: 140 }
        Item { id: node6; x: 292; y: 745; width: 116; height: 140 }
        Item { id: node7; x: 157; y: 707; width: 116; height: 140 }
        Item { id: node8; x: 58; y: 602; width: 116; height: 140 }
        Item { id: node9; x: 22; y: 460; width: 116; height: 140 }
        Item { id: node10; x: 58; y: 318; width: 116; height: 140 }
        Item { id: node11; x: 157; y: 213; width: 116; height: 140 }
    }

    // The chosen relic.
    Panel {
        id: detailRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        width: 652
        // As tall as the story, with the price and the button below it.
        height: storyDesc.y + storyDesc.height + 24 + 80 + 2 * padding
        padding: 26

        Item {
            width: 180; height: 180
            Sprite {
                anchors.fill: parent
                aspect: Sprite.Fit
                opacity: 0.5
                source: "qrc:/art/relic/ink_wash.svg"
            }
            Sprite {
                id: mainIcon
                anchors.centerIn: parent
                width: 150; height: 150
                aspect: Sprite.Fit
                source: ""
            }
        }
        Label {
            id: nameText
            x: 200
            width: parent.width - 200
            text: ""
            color: Theme.ink
            fontSize: Theme.heading
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            id: functionDesc
            x: 200; y: 54
            width: parent.width - 200
            height: 110
            text: ""
            color: Theme.jadeDeep
            fontSize: Theme.body - 2
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 18
        }
        Label {
            id: storyDesc
            y: 196
            width: parent.width
            text: ""
            color: Theme.inkSoft
            fontSize: Theme.small
        }
        Row {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            spacing: 10
            Sprite {
                width: 48; height: 48
                aspect: Sprite.Fit
                source: "qrc:/art/icons/ng_token.svg"
            }
            Label {
                id: priceDesc
                height: 48
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                text: "0"
                color: Theme.jade
                fontSize: Theme.heading
                font.bold: true
                // The code paints it full green or red; the ink rim keeps it readable on paper.
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
        Button {
            id: btnCreate
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 240
            text: "炼制"
            textKey: "relic_btn_create"
        }
        Item {
            id: ownedLabel
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 200; height: 80
            RoundRect {
                anchors.centerIn: parent
                width: 170; height: 64; corner: 10
                color: "transparent"
                border.color: Theme.cinnabar
                border.width: 4
                rotation: -8
                Text {
                    property string textKey: "relic_owned"
                    anchors.centerIn: parent
                    text: "已拥有"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
            }
        }
    }
    Button {
        id: btnPosterShare
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1350
        width: 200
        style: "ink"
        textKey: "relic_share"
    }

    // What the owned relics do.
    Item {
        id: effectSubPanel
        anchors.fill: parent
        PointerArea {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
        }
        Panel {
            id: effectPanel
            anchors.centerIn: parent
            width: 620
            // As long as the list, up to the whole board.
            height: Math.max(280, Math.min(1200, effectListRoot.y + effectListRoot.height + 12 + 2 * padding))
            padding: 30
            Text {
                property string textKey: "relic_effect_title"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "法宝效果"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Column {
                id: effectListRoot
                y: 70
                width: parent.width
                spacing: 4
            }
        }
        CloseSeal {
            id: btnEffectBack
            x: effectPanel.x + effectPanel.width - 50
            y: effectPanel.y - 24
        }
    }

    Item {
        id: relicItemPool
        visible: false
        Component { id: relicItemTemplate; RelicItem {} }
    }
    Item {
        id: effectItemPool
        visible: false
        Component { id: effectItemTemplate; RelicEffectLine {} }
    }
}
