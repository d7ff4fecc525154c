import QtQuick
import Moxian.Engine
import Moxian.Kit

// One card of the mini-game collection: the game's picture and title, the challenge of the day,
// its rewards, the play button and the claim button; a card of a game still to come shows a
// rolled scroll instead.
Item {
    id: card
    width: 640
    height: 330

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.gold
        border.width: 2
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: Theme.radius - 4
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 1
    }
    Sprite {
        id: titleIcon
        x: 20; y: 20; width: 210; height: 140
        aspect: Sprite.Fit
    }
    Label {
        id: titleName
        x: 250; y: 22
        width: 300
        color: Theme.ink
        fontSize: Theme.heading
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    // The tournament mark: this game's scores can be sent as challenges.
    Rectangle {
        id: tournamentLabel
        x: card.width - 96; y: 20
        width: 76; height: 40
        radius: 6
        color: Theme.cinnabar
        border.color: Theme.goldLight
        border.width: 1
        Text {
            property string textKey: "gp_tournament_mark"
            anchors.centerIn: parent
            text: "擂台"
            color: Theme.paper
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            font.bold: true
        }
    }
    Item {
        id: activeRoot
        anchors.fill: parent
        Label {
            id: conditionDesc
            x: 250; y: 76
            width: 370
            color: Theme.inkSoft
            fontSize: Theme.small
            wrapMode: Text.Wrap
        }
        Row {
            id: rewardItems
            x: 250; y: 130
            spacing: 6
        }
        Button {
            id: btnEnter
            x: 20; y: card.height - height - 20
            width: 210
            textKey: "minigame_play"
            text: "入局"
        }
        Button {
            id: btnCliam
            x: card.width - width - 20; y: card.height - height - 20
            width: 260
            style: "cinnabar"
            text: "领取"
            iconSource: "qrc:/art/icons/ad_scroll.svg"
        }
        // Today's rewards are all taken.
        Rectangle {
            id: claimedMask
            x: card.width - 200; y: card.height - 104
            width: 170; height: 76
            radius: 8
            rotation: -8
            color: "transparent"
            border.color: Theme.cinnabar
            border.width: 4
            Text {
                property string textKey: "minigame_claimed"
                anchors.centerIn: parent
                text: "今日已领"
                color: Theme.cinnabar
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
        Rectangle {
            id: alertDot
            x: 222; y: card.height - 104
            width: 26; height: 26
            radius: 13
            color: Theme.cinnabar
            border.color: Theme.goldLight
            border.width: 2
        }
    }
    Item {
        id: inDevelopmentRoot
        anchors.fill: parent
        Sprite {
            x: 20; y: 20; width: 210; height: 140
            aspect: Sprite.Fit
            source: "qrc:/art/minigame/coming_soon.svg"
        }
        Text {
            property string textKey: "minigame_coming_soon"
            x: 250; y: 90
            width: 370
            wrapMode: Text.Wrap
            text: "新局尚在书写，敬请期待"
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
    }
}
