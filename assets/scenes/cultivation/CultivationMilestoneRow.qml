import QtQuick
import Moxian.Engine
import Moxian.Kit

// One milestone on the board: the level that opens it and the share of the step's power it
// grants, its premium stats, and the two unlock buttons; an ink veil while it is out of reach.
Item {
    id: row
    width: 600
    height: 168

    RoundRect {
        anchors.fill: parent
        corner: Theme.radius
        color: Theme.paper
        border.color: Theme.goldLight
        border.width: 1
    }
    Sprite {
        x: 14; y: 16
        width: 56; height: 56
        aspect: Sprite.Fit
        source: "qrc:/art/cultivation/milestone_seal.svg"
    }
    Label {
        id: milestone
        x: 82; y: 14
        text: ""
        fontSize: Theme.body
        font.bold: true
        wrapMode: Text.NoWrap
    }
    Label {
        id: ratio
        x: 82 + milestone.implicitWidth + 16; y: 20
        text: "10%"
        fontSize: Theme.small
        color: Theme.jadeDeep
        font.bold: true
        wrapMode: Text.NoWrap
    }
    Column {
        x: 22; y: 74
        spacing: 4
        CultivationStatLine { id: p1 }
        CultivationStatLine { id: p2 }
    }
    Label {
        id: freeInfo
        x: 22; y: 96
        width: parent.width - 22 - 210
        text: ""
        fontSize: Theme.small + 2
        color: Theme.jadeDeep
    }
    Button {
        id: btnUnlock
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 8
        width: 180
        height: 74
        style: "jade"
        fontSize: Theme.small + 2
        textKey: "cv_milestone_unlock"
        text: "领悟"
    }
    Button {
        id: btnPremium
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 88
        width: 180
        height: 74
        style: "cinnabar"
        fontSize: Theme.small + 2
        iconSource: "qrc:/art/icons/ad_scroll.svg"
        iconSize: 34
        textKey: "cv_milestone_premium"
        text: "秘传"
    }
    Item {
        id: lblPromoted
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 96
        width: 170; height: 58
        Sprite {
            anchors.fill: parent
            aspect: Sprite.Fit
            source: "qrc:/art/cultivation/promoted_seal.svg"
        }
        Text {
            property string textKey: "cv_milestone_promoted"
            anchors.centerIn: parent
            text: "已得秘传"
            color: Theme.paper
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            font.bold: true
        }
    }
    PointerArea {
        id: rowLock
        anchors.fill: parent
        RoundRect {
            anchors.fill: parent
            corner: Theme.radius
            color: Theme.night
            opacity: 0.55
        }
        Sprite {
            anchors.right: parent.right
            anchors.rightMargin: 214
            anchors.verticalCenter: parent.verticalCenter
            width: 56; height: 56
            aspect: Sprite.Fit
            source: "qrc:/art/icons/lock_closed.svg"
        }
    }
}
