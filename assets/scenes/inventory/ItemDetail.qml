import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The detail of the selected item, above the bag: the picture on a wash of its quality colour
// with the kind written down the side, the lines that describe it, the forge block of an
// equipment or the option switches of a unique item, and the buttons along the bottom. As tall
// as what the item shows: the forge block ends level with the buttons beside it; without one the
// buttons sit below the picture and the lines.
Item {
    id: detail
    width: 660
    height: root.visible ? Math.max(extraFuncRoot.visible ? extraFuncRoot.y + extraFuncRoot.height : 0,
                                    textBottom + 16 + actions.height) : 0
    readonly property real textBottom: Math.max(lines.height, extraFuncRoot.visible ? 0 :
        (upgradeInfoRoot.visible ? upgradeInfoRoot.y + upgradeInfoRoot.height : iconBg.height))

    Item {
        id: root
        anchors.fill: parent

        Sprite {
            id: iconBg
            x: 0; y: 0
            width: 170; height: 170
            source: "qrc:/art/vfx/ink_dot.svg"
            opacity: 0.9
        }
        RoundRect {
            width: 170; height: 170
            corner: 18
            color: "transparent"
            border.color: Theme.gold
            border.width: 2
        }
        Sprite {
            id: icon
            x: 20; y: 20
            width: 130; height: 130
            aspect: Sprite.Fit
            source: ""
        }
        Item {
            id: typeLabel
            x: 176; y: 0
            width: 34; height: 170
            RoundRect { anchors.fill: parent; corner: 6; color: Theme.cinnabar }
            Label {
                id: typeName
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ""
                color: Theme.paper
                fontSize: 20
                lineHeight: 0.95
                font.bold: true
            }
        }
        Item {
            id: upgradeInfoRoot
            x: 0; y: 176
            width: 210; height: 40
            Label {
                id: upgradeLevelLabel
                anchors.verticalCenter: parent.verticalCenter
                text: "+0"
                color: Theme.jadeDeep
                fontSize: Theme.body
                font.bold: true
                wrapMode: Text.NoWrap
            }
            Row {
                id: upgradeStarPool
                x: 58
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                Component { id: upgradeStarTemplate; Star { width: 28; height: 28 } }
            }
        }
        // The lines one under another, 8 apart, skipping those that are hidden; bound rather than
        // positioned, so the height is right in the frame in which the view sets them.
        Item {
            id: lines
            x: 226
            width: parent.width - 226
            height: Math.max(0, uniqueFuncRoot.y + (uniqueFuncRoot.visible ? uniqueFuncRoot.height : -8))
            Label {
                id: itemName
                width: parent.width
                text: ""
                fontSize: Theme.heading - 4
                font.bold: true
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                id: primaryInfo
                y: itemName.y + (itemName.visible ? itemName.height + 8 : 0)
                width: parent.width
                text: ""
                fontSize: Theme.heading - 4
                font.bold: true
            }
            Label {
                id: secondaryInfo
                y: primaryInfo.y + (primaryInfo.visible ? primaryInfo.height + 8 : 0)
                width: parent.width
                text: ""
                fontSize: Theme.small + 2
            }
            Label {
                id: description
                y: secondaryInfo.y + (secondaryInfo.visible ? secondaryInfo.height + 8 : 0)
                width: parent.width
                text: ""
                color: Theme.inkSoft
                fontSize: Theme.small
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Label {
                id: tipsInfo
                y: description.y + (description.visible ? description.height + 8 : 0)
                width: parent.width
                text: ""
                fontSize: Theme.small
            }
            Item {
                id: scoreRoot
                y: tipsInfo.y + (tipsInfo.visible ? tipsInfo.height + 8 : 0)
                width: parent.width
                height: 132
                RoundRect {
                    id: scoreBgRect
                    anchors.fill: parent
                    corner: 10
                    color: Theme.paperDeep
                    opacity: 0.5
                }
                Sprite { id: scoreBg; anchors.fill: parent; source: "qrc:/art/vfx/ink_dot.svg"; opacity: 0.25 }
                Column {
                    x: 12; y: 6
                    ScoreRow { id: scoreView0; displayName: "skill_rank_basic" }
                    ScoreRow { id: scoreView1; displayName: "skill_rank_start" }
                    ScoreRow { id: scoreView2; displayName: "skill_rank_growth" }
                }
            }
            Item {
                id: uniqueFuncRoot
                y: scoreRoot.y + (scoreRoot.visible ? scoreRoot.height + 8 : 0)
                width: parent.width
                height: uniqueColumn.height
                // Side by side while the stat names are short, so the switches stay above the
                // buttons under the item's name and stat lines.
                Flow {
                    id: uniqueColumn
                    width: parent.width
                    spacing: 16
                    Toggle { id: uniqueToggle0; fontSize: Theme.small }
                    Toggle { id: uniqueToggle1; fontSize: Theme.small }
                    Toggle { id: uniqueToggle2; fontSize: Theme.small }
                }
            }
        }
        // The forge block of an equipment.
        Item {
            id: extraFuncRoot
            // Between the stars and the common buttons: the cost, the chance, then the button.
            x: 0; y: 218
            width: 210; height: 148
            Item {
                id: funcRoot
                anchors.fill: parent
                Row {
                    spacing: 6
                    Sprite { width: 34; height: 34; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
                    Label {
                        id: funcMainTxt
                        anchors.verticalCenter: parent.verticalCenter
                        text: "0"
                        color: Theme.gold
                        fontSize: Theme.small + 2
                        font.bold: true
                        wrapMode: Text.NoWrap
                    }
                }
                Label {
                    id: funcSubTxt
                    y: 36
                    width: parent.width
                    text: ""
                    color: Theme.inkSoft
                    fontSize: 20
                    wrapMode: Text.NoWrap
                }
                Button {
                    id: btnSpecialFunc
                    anchors.bottom: parent.bottom
                    // Narrow enough to end before the common buttons' row begins.
                    width: 132
                    height: 72
                    style: "cinnabar"
                    fontSize: Theme.small + 2
                    text: ""
                }
            }
            Item {
                id: funcUnavailableRoot
                anchors.fill: parent
                Text {
                    property string textKey: "item_upgrade_max"
                    anchors.centerIn: parent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "已臻化境"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                    font.bold: true
                }
            }
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 14
            Button {
                id: btnDestroy
                width: 140
                style: "ink"
                fontSize: Theme.small + 2
                textKey: "item_destroy"
                text: "销毁"
            }
            Button {
                id: btnSell
                width: 140
                style: "ink"
                fontSize: Theme.small + 2
                textKey: "item_sell"
                text: "出售"
            }
            Item {
                width: 200
                height: btnUse.height
                Button {
                    id: btnUse
                    width: 200
                    text: ""
                }
                RedDot {
                    id: btnUseAlert
                    anchors.right: parent.right
                    anchors.top: parent.top
                }
            }
        }
    }
}
