import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The detail of a card: the item's picture on a wash of its colour, name, kind and owned count,
// the description and up to three further lines, and at the foot the price with the padlock
// and the buy button.
Item {
    id: pop
    width: 700
    height: 1500
    // The text key of the label of each part of a set, by the part's place in its recipe.
    property var partLabels: ["item_part_label_1", "item_part_label_2", "item_part_label_3", "item_part_label_4"]

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 600
        // As tall as the lines it shows above the price row, so a short item leaves no empty paper.
        height: Math.max(440, descLines.y + descLines.height + 32 + interactionRoot.height + 2 * padding)
        padding: 32

        Sprite {
            id: iconBg
            width: 150; height: 150
            source: "qrc:/art/vfx/ink_dot.svg"
            opacity: 0.85
        }
        RoundRect {
            width: 150; height: 150
            corner: 18
            color: "transparent"
            border.color: Theme.gold
            border.width: 2
        }
        Sprite {
            id: mainIcon
            x: 15; y: 15
            width: 120; height: 120
            aspect: Sprite.Fit
            source: ""
        }
        Column {
            x: 176
            width: parent.width - 176
            spacing: 8
            Label { id: title; width: parent.width; text: ""; fontSize: Theme.heading; font.bold: true }
            Label { id: typeName; width: parent.width; text: ""; color: Theme.cinnabar; fontSize: Theme.small }
            Label { id: ownCount; width: parent.width; text: ""; color: Theme.inkSoft; fontSize: Theme.small }
        }
        Rectangle { y: 172; width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }
        Column {
            id: descLines
            y: 196
            width: parent.width
            spacing: 14
            Label { id: primaryDesc; width: parent.width; text: ""; fontSize: Theme.body - 2 }
            Label { id: secondDesc; width: parent.width; text: ""; color: Theme.jadeDeep; fontSize: Theme.body - 2 }
            Label { id: thirdDesc; width: parent.width; text: ""; fontSize: Theme.body - 2 }
            Item {
                id: partsDescLabel
                width: parent.width
                height: 48
                Label {
                    id: partsDesc
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    text: ""
                    fontSize: Theme.body - 2
                }
            }
            Item {
                id: uniqueDescLabel
                width: parent.width
                height: 44
                Text {
                    property string textKey: "item_unique_hint"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    text: "此物独一无二，持有即生效"
                    color: Theme.gold
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    wrapMode: Text.Wrap
                }
            }
            Item {
                id: learnedLabel
                width: parent.width
                height: 44
                Text {
                    property string textKey: "shop_skill_learned"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "此功法已经习得"
                    color: Theme.jade
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    font.bold: true
                }
            }
        }
        Item {
            id: interactionRoot
            anchors.bottom: parent.bottom
            width: parent.width
            height: 90
            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Sprite { width: 40; height: 40; aspect: Sprite.Fit; source: "qrc:/art/icons/coin_pouch.svg" }
                Label {
                    id: price
                    anchors.verticalCenter: parent.verticalCenter
                    text: "0"
                    fontSize: Theme.heading
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }
            PointerArea {
                id: btnLock
                anchors.right: btnConfirm.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 80; height: 80
                RoundRect { anchors.fill: parent; corner: 40; color: Theme.paperShade; border.color: Theme.gold; border.width: 2 }
                Sprite {
                    id: lockIcon
                    anchors.centerIn: parent
                    width: 46; height: 46
                    aspect: Sprite.Fit
                    source: "qrc:/art/icons/lock_open.svg"
                }
            }
            Button {
                id: btnConfirm
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                textKey: "shop_buy"
                text: "购买"
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
