import QtQuick
import Moxian.Engine
import Moxian.Kit

// One check-in day: the day over the reward's picture on an ink wash, its name below, a jade
// frame around the day that can be taken now and a solid cinnabar seal over the days already taken.
Item {
    id: cell
    width: 148
    height: 214

    RoundRect {
        anchors.fill: parent
        corner: Theme.radius
        color: Theme.paperShade
        border.color: Theme.gold
        border.width: 2
    }
    RoundRect {
        id: availableFrame
        anchors.fill: parent
        anchors.margins: -4
        corner: Theme.radius + 4
        color: "transparent"
        border.color: Theme.jade
        border.width: 5
        visible: false
    }
    Label {
        id: dayText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        text: ""
        color: Theme.ink
        fontSize: Theme.small
        font.bold: true
        wrapMode: Text.NoWrap
    }
    PointerArea {
        id: btnClick
        x: 18; y: 44
        width: 112; height: 112
        Sprite {
            id: ink
            anchors.fill: parent
            source: "qrc:/art/vfx/ink_dot.svg"
            opacity: 0.85
        }
        Sprite {
            id: icon
            anchors.fill: parent
            anchors.margins: 14
            aspect: Sprite.Fit
            source: ""
        }
    }
    Label {
        id: rewardName
        anchors.horizontalCenter: parent.horizontalCenter
        y: 162
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        text: ""
        color: Theme.inkSoft
        fontSize: Theme.small - 4
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Item {
        id: claimedMask
        anchors.fill: parent
        visible: false
        RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.night; opacity: 0.35 }
        // A solid seal with a paper ring, stamped over the picture's lower corner: it reads over
        // every reward picture, a red pouch too, and the reward still shows behind it.
        Sprite {
            id: claimedSeal
            x: btnClick.x + btnClick.width - width + 14
            y: btnClick.y + btnClick.height - height + 6
            width: 96; height: 96
            rotation: -14
            aspect: Sprite.Fit
            source: "qrc:/art/ui/claimed_seal.svg"
            Text {
                property string textKey: "activity_claimed_seal"
                anchors.centerIn: parent
                text: "已领"
                color: Theme.paper
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
    }
}
