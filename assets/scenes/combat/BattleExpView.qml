import QtQuick
import Moxian.Engine
import Moxian.Kit

// The attack-speed pop-up: the level battle experience has reached, the speed it gives, the
// progress to the next level, and the jade advertisement button for a minute at top speed.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.5 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 580
        height: 640
        padding: 32

        Text {
            property string textKey: "battle_exp_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "出招神速"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Item {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            width: 150
            height: 150
            Sprite { anchors.fill: parent; source: "qrc:/art/main/ring_track.svg" }
            Sprite {
                anchors.fill: parent
                source: "qrc:/art/main/speed_buff_ring.svg"
            }
            Sprite {
                anchors.centerIn: parent
                width: 84; height: 84
                aspect: Sprite.Fit
                source: "qrc:/art/currency/battle_exp.svg"
            }
        }
        Label {
            id: expLevel
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            text: ""
            color: Theme.jadeDeep
            fontSize: Theme.heading - 4
            font.bold: true
            wrapMode: Text.NoWrap
        }
        Label {
            id: atkSpeed
            anchors.horizontalCenter: parent.horizontalCenter
            y: 282
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            color: Theme.inkSoft
            fontSize: Theme.body - 2
        }
        Item {
            y: 336
            width: parent.width
            height: 40
            RoundRect {
                anchors.fill: parent
                corner: height / 2
                color: Theme.paperDeep
                border.color: Theme.gold
                border.width: 2
            }
            Sprite {
                id: progressBar
                x: 6; y: 7
                width: parent.width - 12
                height: 26
                source: "qrc:/art/ui/progress_fill.svg"
                fillMethod: Sprite.Horizontal
                fillOrigin: Sprite.Left
                fillAmount: 0
            }
            Label {
                id: expProgress
                anchors.centerIn: parent
                text: "0/0"
                color: Theme.ink
                fontSize: Theme.small
                font.bold: true
                wrapMode: Text.NoWrap
                style: Text.Outline
                styleColor: Theme.paper
            }
        }
        Text {
            property string textKey: "battle_exp_hint"
            y: 394
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "观看一段短片，六十息内以极速出招"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Button {
            id: btnConfirm
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 320
            text: "极速出招"
            textKey: "battle_exp_watch"
            iconSource: "qrc:/art/icons/ad_scroll.svg"
        }
    }

    PointerArea {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
        width: 76
        height: 76
        RoundRect {
            anchors.centerIn: parent
            width: 56; height: 56; corner: 28
            color: Theme.cinnabar
            border.color: Theme.goldLight
            border.width: 2
            RoundRect { anchors.centerIn: parent; width: 30; height: 5; corner: 2; rotation: 45; color: Theme.paper }
            RoundRect { anchors.centerIn: parent; width: 30; height: 5; corner: 2; rotation: -45; color: Theme.paper }
        }
    }
}
