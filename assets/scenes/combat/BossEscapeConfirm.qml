import QtQuick
import Moxian.Engine
import Moxian.Kit

// Asks before the hero retreats from a boss: a cinnabar seal, the question, and the two choices.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 560
        height: 420
        padding: 32

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96; height: 96
            aspect: Sprite.Fit
            source: "qrc:/art/main/boss_seal.svg"
        }
        Text {
            property string textKey: "boss_escape_title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 108
            text: "暂避锋芒？"
            color: Theme.cinnabar
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Text {
            property string textKey: "boss_escape_desc"
            y: 164
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "撤退后本次挑战作废，随时可以再来。"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body - 2
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: 24
            Button {
                id: btnCancel
                width: 220
                style: "ink"
                text: "再战"
                textKey: "boss_escape_cancel"
            }
            Button {
                id: btnConfirm
                width: 220
                style: "cinnabar"
                text: "撤退"
                textKey: "boss_escape_confirm"
            }
        }
    }
}
