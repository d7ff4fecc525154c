import QtQuick
import Moxian.Engine
import Moxian.Kit

// The day's gift of one entry point: the reward's picture on an ink wash and its name, the claim
// button once the player came in that way today, else a note and a red dot; a cinnabar seal once
// taken. "bindingSource" names the entry point.
Item {
    id: cell
    property int bindingSource: 0
    width: 560
    height: 200

    RoundRect {
        anchors.fill: parent
        corner: Theme.radius
        color: Theme.paperShade
        border.color: Theme.gold
        border.width: 2
    }
    PointerArea {
        id: btnClick
        x: 24; y: 28
        width: 144; height: 144
        Sprite {
            id: ink
            anchors.fill: parent
            source: "qrc:/art/vfx/ink_dot.svg"
            opacity: 0.85
        }
        Sprite {
            id: icon
            anchors.fill: parent
            anchors.margins: 20
            aspect: Sprite.Fit
            source: ""
        }
    }
    Label {
        id: rewardName
        x: 192; y: 34
        width: parent.width - 216
        text: ""
        color: Theme.ink
        fontSize: Theme.body
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Text {
        id: notCompleteLabel
        property string textKey: "activity_entrance_not_complete"
        x: 192; y: 96
        width: parent.width - 216
        text: "今日尚未从此入口进入"
        color: Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        wrapMode: Text.Wrap
    }
    RoundRect {
        id: redAlert
        x: btnClick.x + btnClick.width - 30; y: btnClick.y + 2
        width: 26; height: 26
        corner: 13
        color: Theme.cinnabar
        border.color: Theme.goldLight
        border.width: 2
    }
    Button {
        id: btnClaim
        x: 192
        y: 104
        width: 220
        textKey: "activity_claim"
        text: "领取"
    }
    Item {
        id: claimedMask
        anchors.fill: parent
        visible: false
        RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.night; opacity: 0.3 }
        RoundRect {
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.verticalCenter: parent.verticalCenter
            width: 116; height: 116
            corner: 58
            rotation: -18
            color: "transparent"
            border.color: Theme.cinnabar
            border.width: 5
            Text {
                property string textKey: "activity_claimed_seal"
                anchors.centerIn: parent
                text: "已领"
                color: Theme.cinnabar
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
        }
    }
}
