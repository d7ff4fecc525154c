import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../stage"

// The current enemy over the stage: its name on an ink ribbon, for a boss its picture in a
// cinnabar ring, and its health in a gold-framed bar whose trailing part follows the hits.
Item {
    id: enemy
    width: 560
    height: 132

    Item {
        id: nameRow
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: 64
        RoundRect {
            anchors.centerIn: parent
            width: Math.min(parent.width, displayName.implicitWidth + (head.visible ? 150 : 72))
            height: 50
            corner: 25
            color: Theme.ink
            opacity: 0.72
            border.color: Theme.gold
            border.width: 1
        }
        Row {
            anchors.centerIn: parent
            spacing: 12
            Item {
                width: head.visible ? 64 : 0
                height: 64
                visible: head.visible
                RoundRect {
                    anchors.fill: parent
                    corner: 32
                    color: Theme.paper
                    border.color: Theme.cinnabar
                    border.width: 3
                }
                Sprite {
                    id: head
                    anchors.centerIn: parent
                    width: 56
                    height: 56
                    aspect: Sprite.Fit
                    visible: source !== ""
                    source: ""
                }
            }
            Label {
                id: displayName
                anchors.verticalCenter: parent.verticalCenter
                text: ""
                color: Theme.paper
                fontSize: Theme.body
                font.bold: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                width: Math.min(implicitWidth, enemy.width - 160)
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
    }
    Sprite {
        id: avatar
        visible: false
        width: 1
        height: 1
        source: ""
    }

    // Where the damage numbers rise: over the enemy, below its name and bar.
    Item {
        id: damageRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: 1
        height: 1
    }
    Component {
        id: damageTemplate
        DamagePopup {}
    }

    Item {
        id: hpBar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        // Clear of the side rows of buttons on a phone's width.
        width: 456
        height: 44
        Sprite {
            id: ground
            anchors.fill: parent
            source: "qrc:/art/main/hp_bar_frame.svg"
        }
        Sprite {
            id: skin
            x: 20; y: 12
            width: parent.width - 40
            height: 20
            source: "qrc:/art/main/hp_bar_fill.svg"
            color: "#e0c47f"
            fillMethod: Sprite.Horizontal
            fillOrigin: Sprite.Left
            fillAmount: 1
        }
        Sprite {
            id: face
            x: 20; y: 12
            width: parent.width - 40
            height: 20
            source: "qrc:/art/main/hp_bar_fill.svg"
            fillMethod: Sprite.Horizontal
            fillOrigin: Sprite.Left
            fillAmount: 1
        }
        Label {
            id: valueTxt
            anchors.centerIn: parent
            text: ""
            color: Theme.paper
            fontSize: Theme.small - 2
            font.bold: true
            wrapMode: Text.NoWrap
            style: Text.Outline
            styleColor: Theme.ink
        }
    }
}
