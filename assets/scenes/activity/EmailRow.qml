import QtQuick
import Moxian.Engine
import Moxian.Kit

// One letter of the mail: the gift's picture in a gold frame, its name and amount, the jade
// claim button at the right.
Item {
    id: row
    width: 580
    height: 132

    RoundRect {
        anchors.fill: parent
        corner: Theme.radius
        color: Theme.paperShade
        border.color: Theme.gold
        border.width: 2
    }
    RoundRect {
        x: 16; y: 14
        width: 104; height: 104
        corner: Theme.radius
        color: Theme.paper
        border.color: Theme.gold
        border.width: 2
        Sprite {
            id: giftIcon
            anchors.fill: parent
            anchors.margins: 12
            aspect: Sprite.Fit
            source: ""
        }
    }
    Label {
        id: giftName
        x: 140; y: 22
        width: 250
        text: ""
        color: Theme.ink
        fontSize: Theme.body
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Label {
        id: amount
        x: 140; y: 72
        width: 250
        text: "x1"
        color: Theme.gold
        fontSize: Theme.body
        font.bold: true
        wrapMode: Text.NoWrap
    }
    Button {
        id: btnClaim
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        textKey: "email_claim"
        text: "领取"
    }
}
