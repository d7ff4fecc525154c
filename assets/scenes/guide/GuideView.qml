import QtQuick
import Moxian.Engine
import Moxian.Kit

// The new-player guide over the main screen: a brush-drawn hand that taps where the player should
// tap, a strip of rice paper with the instruction, and the modal tip shown after some steps. Only
// the tip takes presses; the hand and the strip let every tap through to what they point at.
Item {
    id: guide
    width: 700
    height: 1500

    Item {
        id: viewRoot
        anchors.fill: parent
        visible: false

        // The instruction, on the path below the enemy and above the quest bar: the stretch
        // between the health bar and the enemy's feet is where weapons fly and damage rises.
        Item {
            id: instruction
            anchors.horizontalCenter: parent.horizontalCenter
            y: 920
            width: 580
            height: Math.max(84, instructionText.implicitHeight + 36)
            RoundRect {
                anchors.fill: parent
                corner: 14
                color: Theme.paper
                opacity: 0.96
                border.color: Theme.gold
                border.width: 2
            }
            RoundRect {
                x: 14; y: 14
                width: 8; height: parent.height - 28
                corner: 4
                color: Theme.cinnabar
            }
            Label {
                id: instructionText
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 56
                text: ""
                fontSize: Theme.body
                color: Theme.ink
                horizontalAlignment: Text.AlignLeft
            }
        }

        // The hand: the node's centre is the fingertip, so it turns about the point it taps.
        Item {
            id: hand
            x: 0; y: 0
            width: 24; height: 24
            Item {
                id: handModel
                anchors.centerIn: parent
                width: 24; height: 24
                RoundRect {
                    anchors.centerIn: parent
                    width: 60; height: 60
                    corner: 30
                    color: "transparent"
                    border.color: Theme.goldLight
                    border.width: 4
                    opacity: 0.8
                }
                Sprite {
                    x: 8; y: 6
                    width: 110; height: 130
                    aspect: Sprite.Fit
                    source: "qrc:/art/guide/hand.svg"
                }
            }
        }
    }

    // The tip after a step: modal, it takes every press until it is closed.
    Item {
        id: screenRoot
        anchors.fill: parent
        visible: false
        PointerArea {
            id: screenMask
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
        }
        Panel {
            anchors.centerIn: parent
            width: 560
            height: 560
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 200; height: 200
                Sprite {
                    anchors.centerIn: parent
                    width: 220; height: 220
                    aspect: Sprite.Fit
                    source: "qrc:/art/vfx/ink_dot.svg"
                    opacity: 0.5
                }
                Sprite {
                    id: screenIcon
                    anchors.centerIn: parent
                    width: 150; height: 150
                    aspect: Sprite.Fit
                    source: ""
                }
            }
            Label {
                id: screenTips
                y: 236
                width: parent.width
                text: ""
                fontSize: Theme.body
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                id: btnScreenClose
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                textKey: "guide_tip_close"
                text: "知道了"
            }
        }
    }
}
