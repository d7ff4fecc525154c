import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The detail card of the selected skill: its emblem, name and level, the three ratings on a
// wash of its quality colour, its stats and description, what the next level asks of the
// growth stat and of the purse, and the jade upgrade button.
Item {
    id: detail
    width: 320
    height: 892

    Item {
        id: root
        anchors.fill: parent

        Item {
            x: 6; y: 4
            width: 116; height: 116
            RoundRect { anchors.fill: parent; corner: 58; color: Theme.paperShade; border.color: Theme.gold; border.width: 3 }
            Sprite {
                id: icon
                anchors.centerIn: parent
                width: 96; height: 96
                aspect: Sprite.Fit
                source: ""
            }
        }
        Column {
            x: 134; y: 12
            width: parent.width - 140
            spacing: 6
            Label {
                id: displayName
                width: parent.width
                text: ""
                fontSize: Theme.heading - 4
                font.bold: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                id: displayLevel
                width: parent.width
                text: ""
                fontSize: Theme.body - 2
                wrapMode: Text.NoWrap
            }
        }
        Item {
            x: 0; y: 132
            width: parent.width
            height: 132
            Sprite { id: rankingBg; anchors.fill: parent; source: "qrc:/art/skill/card_wash.svg" }
            Column {
                x: 12; y: 6
                ScoreRow { id: scoreView0; displayName: "skill_rank_basic" }
                ScoreRow { id: scoreView1; displayName: "skill_rank_start" }
                ScoreRow { id: scoreView2; displayName: "skill_rank_growth" }
            }
        }
        Column {
            x: 8; y: 278
            width: parent.width - 16
            spacing: 4
            Label { id: mainStat; width: parent.width; text: ""; fontSize: Theme.body - 2; font.bold: true; color: Theme.ink; wrapMode: Text.NoWrap }
            Label { id: subStat0; width: parent.width; text: ""; fontSize: Theme.small; color: Theme.inkSoft; wrapMode: Text.NoWrap }
            Label { id: subStat1; width: parent.width; text: ""; fontSize: Theme.small; color: Theme.inkSoft; wrapMode: Text.NoWrap }
        }
        Rectangle { x: 8; y: 392; width: parent.width - 16; height: 2; color: Theme.gold; opacity: 0.5 }

        // What the next level asks, the growth stat (when it asks one) and the coin, then the jade
        // button: right under the description, so a short one leaves no empty paper between.
        Item {
            id: requirementRow
            x: 8; y: descRoot.y + descInfo.height + 28
            width: parent.width - 16
            height: requirementTxt.visible ? 72 : 0
            Label {
                id: requirementTxt
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 80
                text: ""
                fontSize: Theme.small + 2
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            PointerArea {
                id: btnExplainRequirements
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 72; height: 72
                RoundRect {
                    anchors.centerIn: parent
                    width: 44; height: 44; corner: 22
                    color: Theme.cinnabar
                    border.color: Theme.goldLight
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        text: "?"
                        color: Theme.paper
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                        font.bold: true
                    }
                }
            }
        }
        Row {
            id: costRow
            x: 8; y: requirementRow.y + requirementRow.height + 8
            spacing: 8
            height: 56
            Text {
                property string textKey: "skill_cost"
                anchors.verticalCenter: parent.verticalCenter
                text: "花费"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small + 2
            }
            Sprite {
                id: costIcon
                anchors.verticalCenter: parent.verticalCenter
                width: 48; height: 48
                aspect: Sprite.Fit
                source: "qrc:/art/icons/coin_pouch.svg"
            }
            Label {
                id: costAmount
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                fontSize: Theme.body
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }
        Button {
            id: btnUpgrade
            anchors.horizontalCenter: parent.horizontalCenter
            y: costRow.y + costRow.height + 16
            width: 300
            textKey: "skill_upgrade"
            text: "修炼"
            RedDot {
                id: btnUpgradeAlert
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: 8
            }
        }
    }
    Item {
        id: descRoot
        x: 8; y: 404
        width: parent.width - 16
        height: 224
        Label {
            id: descInfo
            width: parent.width
            text: ""
            fontSize: Theme.small + 2
            color: Theme.inkSoft
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
        }
    }
}
