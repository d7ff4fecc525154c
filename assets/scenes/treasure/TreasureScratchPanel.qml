import QtQuick
import Moxian.Engine
import Moxian.Kit

// The appraisal: the stone's crust over the treasure, worn away under the scraper; the fee and
// the running value above, the progress below, and once open the board with the category seal,
// the story, the grade, what the sale nets and the two sell buttons.
Item {
    id: panel
    width: 700
    height: 1500

    // Blocks the page below, the stone button included.
    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.93 }
    }

    Row {
        id: costRoot
        // The cost and the value keep to the design column over a wider canvas.
        x: parent.width / 2 - 310; y: 220
        spacing: 8
        Text {
            property string textKey: "treasure_cost"
            anchors.verticalCenter: parent.verticalCenter
            text: "鉴宝费"
            color: Theme.paperShade
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Sprite { id: costIcon; width: 40; height: 40; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
        Label {
            id: costAmount
            anchors.verticalCenter: parent.verticalCenter
            text: "0"
            color: Theme.paper
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    Row {
        id: valueRoot
        anchors.right: parent.right
        anchors.rightMargin: parent.width / 2 - 310
        y: 220
        spacing: 8
        Text {
            property string textKey: "treasure_value"
            anchors.verticalCenter: parent.verticalCenter
            text: "估价"
            color: Theme.paperShade
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Sprite { id: valueIcon; width: 40; height: 40; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
        Label {
            id: valueAmount
            anchors.verticalCenter: parent.verticalCenter
            text: "0"
            color: Theme.goldLight
            fontSize: Theme.heading
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }

    Item {
        id: gameRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 440; height: 440

        Sprite {
            id: glow
            anchors.centerIn: parent
            width: 560; height: 560
            source: "qrc:/art/treasure/result_glow.svg"
        }
        RoundRect {
            anchors.fill: parent
            corner: 18
            color: Theme.paper
            border.color: Theme.gold
            border.width: 4
        }
        Item {
            id: revealItem
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            // scale min/max, rotation min/max, x min/max, y min/max
            property var modelRandom: [0.7, 0.95, -25, 25, -40, 40, -40, 40]
            property var flawRandom: [0.6, 1.2, -180, 180, -150, 150, -150, 150]
            property var bestColor: [1, 1, 1, 1]
            property var worstColor: [0.55, 0.5, 0.45, 0.9]
            // flaws start below this grade, one more each step
            property var flawSettings: [0.8, 0.1]
            property var flawStyles: ["qrc:/art/treasure/flaw_crack.svg", "qrc:/art/treasure/flaw_spot.svg", "qrc:/art/treasure/flaw_chip.svg"]
            Sprite {
                id: model
                anchors.centerIn: parent
                width: 320; height: 320
                aspect: Sprite.Fit
                source: ""
            }
            Item {
                id: flawArea
                anchors.centerIn: parent
                width: 1; height: 1
            }
            Component {
                id: flawTemplate
                Sprite {
                    x: -30; y: -30
                    width: 60; height: 60
                    aspect: Sprite.Fit
                    source: "qrc:/art/treasure/flaw_crack.svg"
                }
            }
        }
        PointerArea {
            id: faceController
            anchors.fill: parent
            anchors.margins: 10
            ScratchMask {
                anchors.fill: parent
                base: "qrc:/art/treasure/scratch_cover.svg"
            }
        }
    }

    Item {
        id: scraperOriginalPivot
        x: parent.width / 2 + 210; y: 700
        width: 1; height: 1
    }
    Item {
        id: scraperLayer
        anchors.fill: parent
        Sprite {
            id: scraper
            x: 500; y: 620
            width: 120; height: 160
            aspect: Sprite.Fit
            source: "qrc:/art/treasure/scraper.svg"
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 770
        width: 440; height: 30
        RoundRect { anchors.fill: parent; corner: 15; color: Theme.ink; border.color: Theme.gold; border.width: 2 }
        Sprite {
            id: workProgress
            x: 4; y: 4
            width: parent.width - 8; height: parent.height - 8
            source: "qrc:/art/ui/progress_fill.svg"
            fillMethod: Sprite.Horizontal
            fillOrigin: Sprite.Left
            fillAmount: 0
        }
        Label {
            id: progressText
            anchors.centerIn: parent
            text: "0%"
            color: Theme.paper
            fontSize: 18
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    Text {
        id: scratchHint
        property string textKey: "treasure_scratch_hint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 816
        text: "按住刮刀，来回刮去石皮"
        color: Theme.paperShade
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
    }

    Item {
        id: resultRoot
        anchors.fill: parent
        Sprite {
            id: typeLabel
            anchors.horizontalCenter: parent.horizontalCenter
            y: 262
            width: 170; height: 56
            source: "qrc:/art/treasure/quality_seal.svg"
            Label {
                id: typeName
                anchors.centerIn: parent
                text: ""
                color: Theme.paper
                fontSize: Theme.small + 2
                font.bold: true
                wrapMode: Text.NoWrap
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
        Panel {
            id: resultBoard
            anchors.horizontalCenter: parent.horizontalCenter
            y: 860
            width: 620
            // The lines follow the description, whatever its length, and the board ends under them.
            height: (newFoundLabel.visible ? newFoundLabel.y + newFoundLabel.height
                                           : finalValueRoot.y + finalValueRoot.height)
                    + 40 + sellRow.height + 2 * padding
            padding: 28
            Label {
                id: treasureDesc
                width: parent.width
                text: ""
                fontSize: Theme.body - 4
            }
            Label {
                id: gradeDesc
                y: treasureDesc.height + 36
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ""
                color: Theme.jadeDeep
                fontSize: Theme.body
                font.bold: true
            }
            Row {
                id: finalValueRoot
                anchors.horizontalCenter: parent.horizontalCenter
                y: gradeDesc.y + 54
                spacing: 10
                Text {
                    property string textKey: "treasure_final_value"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "净得"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                }
                Sprite { width: 40; height: 40; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
                Label {
                    id: finalValueAmount
                    anchors.verticalCenter: parent.verticalCenter
                    text: "0"
                    fontSize: Theme.heading
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }
            Item {
                id: newFoundLabel
                anchors.horizontalCenter: parent.horizontalCenter
                y: gradeDesc.y + 112
                width: 360; height: 56
                RoundRect {
                    anchors.fill: parent
                    corner: 10
                    color: "transparent"
                    border.color: Theme.cinnabar
                    border.width: 3
                }
                Label {
                    id: newBonus
                    anchors.centerIn: parent
                    text: ""
                    color: Theme.cinnabar
                    fontSize: Theme.small + 2
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }
            Row {
                id: sellRow
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: 24
                Button {
                    id: btnSell
                    width: 240
                    style: "ink"
                    textKey: "treasure_sell"
                    text: "出售"
                }
                Button {
                    id: btnDoubleSell
                    width: 260
                    iconSource: "qrc:/art/icons/ad_scroll.svg"
                    iconSize: 36
                    textKey: "treasure_double_sell"
                    text: "双倍出售"
                }
            }
        }
    }
}
