import QtQuick
import Moxian.Engine
import Moxian.Kit

// One club task: its reward on an ink wash, what to do with the progress, and a claim button or
// the way into the club; a cinnabar seal once taken. "bindingType" names the task.
Item {
    id: cell
    property int bindingType: 0
    width: 580
    height: 150

    RoundRect {
        anchors.fill: parent
        corner: Theme.radius
        color: Theme.paperShade
        border.color: Theme.gold
        border.width: 2
    }
    PointerArea {
        id: btnClick
        x: 16; y: 15
        width: 120; height: 120
        Sprite {
            id: ink
            anchors.fill: parent
            source: "qrc:/art/vfx/ink_dot.svg"
            opacity: 0.85
        }
        Sprite {
            id: icon
            anchors.fill: parent
            anchors.margins: 18
            aspect: Sprite.Fit
            source: ""
        }
    }
    Label {
        id: desc
        x: 152; y: 18
        width: 230
        text: ""
        color: Theme.ink
        fontSize: Theme.small + 2
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Label {
        id: rewardName
        x: 152; y: 98
        width: 230
        text: ""
        color: Theme.gold
        fontSize: Theme.small
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Button {
        id: btnClaim
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        textKey: "activity_claim"
        text: "领取"
    }
    Button {
        id: btnGo
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        style: "ink"
        textKey: "activity_club_go"
        text: "前往"
    }
    Item {
        id: legacyClaimMask
        visible: false
    }
    Item {
        id: claimedMask
        anchors.fill: parent
        visible: false
        RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.night; opacity: 0.3 }
        RoundRect {
            anchors.right: parent.right
            anchors.rightMargin: 48
            anchors.verticalCenter: parent.verticalCenter
            width: 104; height: 104
            corner: 52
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
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
    }
}
