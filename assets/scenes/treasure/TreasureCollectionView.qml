import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The appraisal hall: the raw stones in store and the fee, the button that opens one, and the
// collection on three tabs, each with its progress and a badge for treasures waiting to be
// claimed. The appraisal, the detail and the rules open over it.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.45 }
    }

    Item {
        id: rootCG
        anchors.fill: parent

        Panel {
            id: contentRoot
            x: 12; y: 196
            width: parent.width - 24
            height: pop.height - y - Theme.tabBarHeight
            padding: 24

            Text {
                property string textKey: "treasure_title"
                text: "鉴宝阁"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Button {
                id: btnInstruction
                anchors.right: parent.right
                anchors.rightMargin: 60
                y: -6
                width: 130
                style: "ink"
                fontSize: Theme.small + 2
                textKey: "treasure_rules"
                text: "规则"
            }

            // The stones.
            Item {
                y: 70
                width: parent.width
                height: 220
                RoundRect { anchors.fill: parent; corner: 16; color: Theme.paperShade; border.color: Theme.gold; border.width: 2 }
                Sprite {
                    x: 20; y: 20
                    width: 180; height: 180
                    aspect: Sprite.Fit
                    source: "qrc:/art/items/treasure_stone.svg"
                }
                Label {
                    id: rawCount
                    x: 150; y: 150
                    text: "×0"
                    fontSize: Theme.heading
                    font.bold: true
                    wrapMode: Text.NoWrap
                    style: Text.Outline
                    styleColor: Theme.paper
                }
                Column {
                    x: 230; y: 24
                    width: parent.width - 250
                    spacing: 10
                    Label {
                        id: rawCapacity
                        text: ""
                        color: Theme.inkSoft
                        fontSize: Theme.small + 2
                        wrapMode: Text.NoWrap
                    }
                    Row {
                        spacing: 8
                        Text {
                            property string textKey: "treasure_cost"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "鉴宝费"
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.small + 2
                        }
                        Sprite { width: 36; height: 36; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
                        Label {
                            id: costPrice
                            anchors.verticalCenter: parent.verticalCenter
                            text: "0"
                            fontSize: Theme.body
                            font.bold: true
                            wrapMode: Text.NoWrap
                        }
                    }
                    Button {
                        id: btnRawClick
                        width: 300
                        textKey: "treasure_start"
                        text: "开石鉴宝"
                        RedDot {
                            id: rawAlert
                            anchors.right: parent.right
                            anchors.top: parent.top
                        }
                    }
                }
            }

            // The tabs, the level treasures first: theirs is the long collection that opens the page.
            Row {
                y: 312
                spacing: 12
                Item {
                    id: tab0
                    property int tag: 2
                    width: 180; height: 76
                    Button { id: btnTab0; anchors.fill: parent; style: "ink"; fontSize: Theme.small + 2; textKey: "treasure_tab_standard"; text: "时宝" }
                    RedDot { id: alert0; anchors.right: parent.right; anchors.top: parent.top }
                }
                Item {
                    id: tab1
                    property int tag: 4
                    width: 180; height: 76
                    Button { id: btnTab1; anchors.fill: parent; style: "ink"; fontSize: Theme.small + 2; textKey: "treasure_tab_high"; text: "重宝" }
                    RedDot { id: alert1; anchors.right: parent.right; anchors.top: parent.top }
                }
                Item {
                    id: tab2
                    property int tag: 1
                    width: 180; height: 76
                    Button { id: btnTab2; anchors.fill: parent; style: "ink"; fontSize: Theme.small + 2; textKey: "treasure_tab_common"; text: "寻常" }
                    RedDot { id: alert2; anchors.right: parent.right; anchors.top: parent.top }
                }
            }
            Label {
                id: collectionProgress
                y: 404
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ""
                color: Theme.inkSoft
                fontSize: Theme.small + 2
            }

            // Far mountains under the cards, so a short page stands on a landscape, not on bare paper.
            Sprite {
                x: -24; y: parent.height - 380
                width: parent.width + 48; height: 404
                aspect: Sprite.Crop
                opacity: 0.22
                source: "qrc:/art/bg/mountains.svg"
            }
            Flickable {
                id: page0
                x: 0; y: 448
                width: parent.width; height: parent.height - 448
                clip: true
                contentWidth: width; contentHeight: pageColumn0.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: pageColumn0
                    width: parent.width
                    spacing: 18
                    Grid { id: items0; anchors.horizontalCenter: parent.horizontalCenter; columns: 4; spacing: 6 }
                    Text {
                        property string textKey: "treasure_tab_standard_note"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "各关各有其宝：闯得越远，鉴出的时宝越珍。"
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small + 2
                    }
                }
            }
            Flickable {
                id: page1
                x: 0; y: 448
                width: parent.width; height: parent.height - 448
                clip: true
                contentWidth: width; contentHeight: pageColumn1.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: pageColumn1
                    width: parent.width
                    spacing: 18
                    Grid { id: items1; anchors.horizontalCenter: parent.horizontalCenter; columns: 4; spacing: 6 }
                    Text {
                        property string textKey: "treasure_tab_high_note"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "稀世重宝难得一见，卖价随当下的斩妖收益水涨船高。"
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small + 2
                    }
                }
            }
            Flickable {
                id: page2
                x: 0; y: 448
                width: parent.width; height: parent.height - 448
                clip: true
                contentWidth: width; contentHeight: pageColumn2.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: pageColumn2
                    width: parent.width
                    spacing: 18
                    Grid { id: items2; anchors.horizontalCenter: parent.horizontalCenter; columns: 4; spacing: 6 }
                    Text {
                        property string textKey: "treasure_tab_common_note"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "铜钱金锭之类的寻常物，卖价只看成色，不随关卡涨落。"
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small + 2
                    }
                }
            }
            Item {
                id: itemPool
                visible: false
                Component { id: cardTemplate; TreasureCard {} }
            }
        }
        // The sheet nearly spans the screen: the seal sits further in, so it keeps clear of the edge.
        CloseSeal {
            id: btnX
            x: contentRoot.x + contentRoot.width - 72
            y: contentRoot.y - 18
        }
    }

    // The rules.
    Item {
        id: instructionBoard
        anchors.fill: parent
        PointerArea {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
        }
        Panel {
            anchors.centerIn: parent
            width: 600
            // As tall as the rules, with the way back under them.
            height: btnInstructionBack.y + btnInstructionBack.height + 2 * padding
            padding: 32
            Text {
                property string textKey: "treasure_rules_title"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "鉴宝规则"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Text {
                id: rulesBody
                property string textKey: "treasure_rules_body"
                y: 70
                width: parent.width
                wrapMode: Text.Wrap
                lineHeight: 1.3
                text: ""
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body - 2
            }
            Button {
                id: btnInstructionBack
                anchors.horizontalCenter: parent.horizontalCenter
                y: rulesBody.y + rulesBody.height + 36
                width: 260
                style: "ink"
                textKey: "treasure_back"
                text: "返回"
            }
        }
    }

    TreasureDetailPanel { id: detailView; anchors.fill: parent }
    TreasureScratchPanel { id: scratchView; anchors.fill: parent }
}
