import QtQuick
import Moxian.Engine
import Moxian.Kit

// The skin collection: over a misty landscape, five round portrait places with the chosen skin
// in the middle and arrows at the sides; below them a rice-paper sheet with the skin's name, its
// blessings and the action its state allows. The places' values are the slotConfig items.
Item {
    id: view
    width: 700
    height: 1500
    property real scrollDuration: 0.35
    property int minimumSkinCount: 7

    // Left to right: where each place sits (offset from the carousel's centre, y up), its size
    // and its drawing order (higher on top).
    Item { id: slotConfig0; visible: false; property real xPosition: -268; property real yOffset: 40; property real slotScale: 0.46; property int sortingOrder: 0 }
    Item { id: slotConfig1; visible: false; property real xPosition: -162; property real yOffset: 20; property real slotScale: 0.64; property int sortingOrder: 2 }
    Item { id: slotConfig2; visible: false; property real xPosition: 0; property real yOffset: 0; property real slotScale: 1.0; property int sortingOrder: 4 }
    Item { id: slotConfig3; visible: false; property real xPosition: 162; property real yOffset: 20; property real slotScale: 0.64; property int sortingOrder: 3 }
    Item { id: slotConfig4; visible: false; property real xPosition: 268; property real yOffset: 40; property real slotScale: 0.46; property int sortingOrder: 1 }

    Item {
        id: rootCG
        anchors.fill: parent

        // Rice paper fading into mist, with the far mountains behind the carousel.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.paper }
                // Plain paper down to the mountains, so their fading edge meets the same colour.
                GradientStop { position: 0.2; color: Theme.paper }
                GradientStop { position: 0.45; color: Theme.mist }
                GradientStop { position: 1.0; color: Theme.paperShade }
            }
        }
        Sprite {
            x: -100; y: 300
            width: parent.width + 200; height: 520
            aspect: Sprite.Crop
            opacity: 0.55
            source: "qrc:/art/bg/mountains.svg"
        }
        // The mountains' upper edge dissolves into the paper.
        Rectangle {
            x: 0; y: 290
            width: parent.width; height: 140
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.paper }
                GradientStop { position: 1.0; color: Qt.rgba(0.953, 0.918, 0.847, 0.0) }
            }
        }
        // And their foot, beside the sheet, into the mist below.
        Rectangle {
            x: 0; y: 680
            width: parent.width; height: 141
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0.875, 0.902, 0.882, 0.0) }
                GradientStop { position: 1.0; color: Theme.mist }
            }
        }
        PointerArea { anchors.fill: parent }

        // The title on an ink ribbon, and the way back.
        RoundRect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 300; height: 84; corner: 12
            color: Theme.ink
            opacity: 0.86
            border.color: Theme.gold
            border.width: 2
            Text {
                property string textKey: "skin_title"
                anchors.centerIn: parent
                text: "衣冠录"
                color: Theme.goldLight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.title
                font.bold: true
            }
        }
        PointerArea {
            id: btnBack
            x: 24; y: 66
            width: 92; height: 92
            RoundRect {
                anchors.centerIn: parent
                width: 72; height: 72; corner: 36
                color: Theme.cinnabar
                border.color: Theme.goldLight
                border.width: 2
                Sprite {
                    anchors.centerIn: parent
                    width: 40; height: 40
                    aspect: Sprite.Fit
                    source: "qrc:/art/skin/arrow_left.svg"
                }
            }
        }

        // The carousel; the places are pooled copies of the template below.
        Item {
            id: displayScrollerRoot
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            width: 700; height: 460
            Component {
                id: skinItemTemplate
                Item {
                    width: 330; height: 330
                    x: parent ? (parent.width - width) / 2 : 0
                    y: parent ? (parent.height - height) / 2 : 0
                    RoundRect {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - 6
                        width: parent.width * 0.7; height: 30; corner: 15
                        color: Theme.ink
                        opacity: 0.18
                    }
                    Sprite {
                        anchors.fill: parent
                        aspect: Sprite.Fit
                        source: "qrc:/art/skin/portrait_backdrop.svg"
                    }
                    Item {
                        id: portraitRoot
                        anchors.fill: parent
                    }
                    Sprite {
                        anchors.centerIn: parent
                        width: parent.width * 1.12; height: parent.height * 1.12
                        aspect: Sprite.Fit
                        source: "qrc:/art/buttons/avatar_frame.svg"
                    }
                }
            }
        }

        PointerArea {
            id: btnArrowLeft
            x: displayScrollerRoot.x + 6; y: 430
            width: 92; height: 110
            RoundRect {
                anchors.centerIn: parent
                width: 76; height: 76; corner: 38
                color: Theme.paper
                opacity: 0.92
                border.color: Theme.gold
                border.width: 2
            }
            Sprite {
                anchors.centerIn: parent
                width: 44; height: 44
                aspect: Sprite.Fit
                source: "qrc:/art/skin/arrow_left.svg"
            }
        }
        PointerArea {
            id: btnArrowRight
            x: displayScrollerRoot.x + displayScrollerRoot.width - width - 6; y: 430
            width: 92; height: 110
            RoundRect {
                anchors.centerIn: parent
                width: 76; height: 76; corner: 38
                color: Theme.paper
                opacity: 0.92
                border.color: Theme.gold
                border.width: 2
            }
            Sprite {
                anchors.centerIn: parent
                width: 44; height: 44
                aspect: Sprite.Fit
                source: "qrc:/art/skin/arrow_left.svg"
                rotation: 180
            }
        }

        // The chosen skin: its name, its blessings in a framed box, its story, and at the foot
        // of the sheet what its state allows (wear, buy, claim) or the condition that opens it.
        Panel {
            id: sheet
            anchors.horizontalCenter: parent.horizontalCenter
            y: 770
            width: 640; height: 600
            padding: 28

            Label {
                id: roleName
                width: parent.width
                y: 4
                horizontalAlignment: Text.AlignHCenter
                text: ""
                color: Theme.ink
                fontSize: Theme.heading + 6
                font.bold: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Rectangle { x: 40; y: 66; width: parent.width - 80; height: 2; color: Theme.gold; opacity: 0.6 }

            Column {
                id: placeholderTips
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                y: 150
                width: parent.width
                spacing: 28
                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200; height: 200
                    aspect: Sprite.Fit
                    opacity: 0.35
                    source: "qrc:/art/skin/portrait_backdrop.svg"
                }
                Text {
                    property string textKey: "skin_placeholder_tips"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "新的衣冠正在绣制，敬请期待"
                    color: Theme.inkFaint
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
            }

            Item {
                id: constRoot
                y: 84
                width: parent.width
                height: parent.height - 84

                // The blessings.
                Text {
                    id: effectTitle
                    property string textKey: "skin_effects"
                    x: 4
                    text: "加持"
                    color: Theme.gold
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small + 2
                    font.bold: true
                }
                RoundRect {
                    id: effectBox
                    y: 36
                    width: parent.width
                    height: Math.max(effectRoot.height, 96) + 20
                    corner: 12
                    color: Theme.paperShade
                    border.color: Theme.gold
                    border.width: 1
                }
                Text {
                    property string textKey: "skin_no_effect"
                    anchors.centerIn: effectBox
                    visible: effectRoot.height <= 0
                    text: "素衣一袭，别无加持"
                    color: Theme.inkFaint
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body - 2
                }
                Column {
                    id: effectRoot
                    y: effectBox.y + 10
                    width: parent.width
                    spacing: 6
                    Component {
                        id: effectEntryTemplate
                        Item {
                            width: 584; height: 42
                            Rectangle {
                                x: 18; y: 15
                                width: 12; height: 12
                                rotation: 45
                                color: Theme.jade
                                border.color: Theme.goldLight
                                border.width: 1
                            }
                            Label {
                                id: functionDesc
                                x: 44
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 56
                                text: ""
                                color: Theme.jadeDeep
                                fontSize: Theme.body
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                            }
                        }
                    }
                }

                // The story.
                Text {
                    id: storyTitle
                    property string textKey: "skin_story"
                    x: 4
                    y: effectBox.y + effectBox.height + 18
                    text: "来历"
                    color: Theme.gold
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small + 2
                    font.bold: true
                }
                Label {
                    id: roleDescription
                    x: 4
                    y: storyTitle.y + 36
                    width: parent.width - 8
                    text: ""
                    color: Theme.inkSoft
                    fontSize: Theme.body - 2
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }

                // The foot of the sheet: one of the three, by the skin's state.
                Item {
                    id: activeRoot
                    y: parent.height - height
                    width: parent.width
                    height: 150
                    Button {
                        id: btnUse
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 62
                        width: 300
                        textKey: "skin_use"
                        text: "换上"
                    }
                    RoundRect {
                        id: inuseLabel
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 66
                        width: 220; height: 64; corner: 10
                        color: "transparent"
                        border.color: Theme.cinnabar
                        border.width: 3
                        rotation: -4
                        Text {
                            property string textKey: "skin_in_use"
                            anchors.centerIn: parent
                            text: "穿戴中"
                            color: Theme.cinnabar
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.heading
                            font.bold: true
                        }
                    }
                }

                Item {
                    id: lockRoot
                    visible: false
                    y: parent.height - height
                    width: parent.width
                    height: 150
                    RoundRect {
                        anchors.fill: unlockConditionDesc
                        anchors.margins: -10
                        visible: unlockConditionDesc.visible
                        corner: 10
                        color: "transparent"
                        border.color: Theme.cinnabar
                        border.width: 2
                        opacity: 0.7
                    }
                    Label {
                        id: unlockConditionDesc
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 70
                        width: parent.width - 80
                        horizontalAlignment: Text.AlignHCenter
                        text: ""
                        color: Theme.cinnabar
                        fontSize: Theme.body
                        wrapMode: Text.WordWrap
                    }
                    Button {
                        id: btnBuy
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 62
                        width: 320
                        // Dark, so the price's green or red reads.
                        style: "night"
                        iconSource: "qrc:/art/icons/coin_pouch.svg"
                        text: "0"
                        fontSize: Theme.heading
                    }
                }

                Item {
                    id: claimRoot
                    visible: false
                    y: parent.height - height
                    width: parent.width
                    height: 150
                    Button {
                        id: btnClaim
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 62
                        width: 300
                        textKey: "skin_claim"
                        text: "领取"
                    }
                }
            }
        }
    }

    // While the portraits load nothing below takes a touch.
    PointerArea {
        id: blockMask
        visible: false
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.25 }
    }
}
