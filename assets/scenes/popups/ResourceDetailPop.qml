import QtQuick
import Moxian.Engine
import Moxian.Kit

// The detail of an item or a currency: its picture on a wash of its colour, name and kind, how
// many are owned, the description and up to three further lines, and the parts of a set.
Item {
    id: pop
    width: 700
    height: 1500
    // The text key of the label of each part of a set, by the part's place in its recipe.
    property var partLabels: ["item_part_label_1", "item_part_label_2", "item_part_label_3"]

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 600
        // As tall as the lines shown need, with room for a button when one shows.
        height: Math.min(1100, Math.max(420, details.y + details.height
                                              + (btnGotoMerchant.visible || btnDailyCoin.visible
                                                 ? 40 + btnGotoMerchant.height : 24)
                                              + 2 * padding))
        padding: 32

        Sprite {
            id: iconBg
            x: 0; y: 0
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
            Label {
                id: title
                width: parent.width
                text: ""
                fontSize: Theme.heading
                font.bold: true
            }
            Label {
                id: typeName
                width: parent.width
                text: ""
                color: Theme.cinnabar
                fontSize: Theme.small
            }
            Label {
                id: ownCount
                width: parent.width
                text: ""
                color: Theme.inkSoft
                fontSize: Theme.small
            }
        }
        Rectangle { y: 172; width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }
        Column {
            id: details
            y: 196
            width: parent.width
            spacing: 14
            Label {
                id: primaryDesc
                width: parent.width
                text: ""
                fontSize: Theme.body - 2
            }
            Label {
                id: secondDesc
                width: parent.width
                text: ""
                color: Theme.jadeDeep
                fontSize: Theme.body - 2
            }
            Label {
                id: thirdDesc
                width: parent.width
                text: ""
                fontSize: Theme.body - 2
            }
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
                id: specialLabel
                width: parent.width
                height: 44
                Text {
                    property string textKey: "item_special_hint"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    text: "转世之后仍随身相伴"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    wrapMode: Text.Wrap
                }
            }
        }
        Button {
            id: btnGotoMerchant
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 320
            textKey: "common_goto_merchant"
            text: "前往集市"
        }
        Button {
            id: btnDailyCoin
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 320
            text: ""
            visible: false
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
