import QtQuick
import Moxian.Engine
import Moxian.Kit

// One card of the mini-game collection: the game's picture and title, the challenge of the day,
// its rewards, and below them the play button and the claim button (or the claimed seal). A card
// of a game still to come keeps the same size and shows a writing desk under misty peaks.
Item {
    id: card
    width: 640
    height: 330

    RoundRect {
        anchors.fill: parent
        corner: Theme.radius
        color: Theme.paper
        border.color: Theme.gold
        border.width: 2
    }
    RoundRect {
        anchors.fill: parent
        anchors.margins: 6
        corner: Theme.radius - 4
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 1
    }
    Sprite {
        id: titleIcon
        x: 20; y: 20; width: 200; height: 134
        aspect: Sprite.Fit
    }
    // The tournament mark: this game's scores can be sent as challenges.
    RoundRect {
        id: tournamentLabel
        x: card.width - 96; y: 20
        width: 76; height: 40
        corner: 6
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
    // The title of every card, a game still to come included.
    Label {
        id: titleName
        x: 240; y: 18
        width: 290
        color: Theme.ink
        fontSize: Theme.heading
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Item {
        id: activeRoot
        anchors.fill: parent
        Label {
            id: conditionDesc
            x: 240; y: 66
            width: 380
            color: Theme.inkSoft
            fontSize: Theme.small
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        // The rewards end above the buttons, so nothing of them hides under a button or the seal.
        Row {
            id: rewardItems
            x: 240; y: 128
            spacing: 6
        }
        Button {
            id: btnEnter
            x: 20; y: card.height - height - 18
            width: 200
            textKey: "minigame_play"
            text: "入局"
        }
        Button {
            id: btnCliam
            x: card.width - width - 20; y: card.height - height - 18
            width: 260
            style: "cinnabar"
            text: ""
            iconSource: "qrc:/art/icons/ad_scroll.svg"
        }
        // Today's rewards are all taken: a seal where the claim button was.
        RoundRect {
            id: claimedMask
            x: card.width - 210; y: card.height - 94
            width: 170; height: 72
            corner: 8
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
        RoundRect {
            id: alertDot
            x: 204; y: card.height - 106
            width: 26; height: 26
            corner: 13
            color: Theme.cinnabar
            border.color: Theme.goldLight
            border.width: 2
        }
    }
    Item {
        id: inDevelopmentRoot
        anchors.fill: parent
        Sprite {
            x: 20; y: 20; width: 200; height: 134
            aspect: Sprite.Fit
            source: "qrc:/art/minigame/coming_soon.svg"
        }
        Text {
            property string textKey: "minigame_coming_soon"
            x: 240; y: 76
            width: 380
            wrapMode: Text.Wrap
            text: "新局尚在书写，敬请期待"
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
        Sprite {
            x: 20; y: 150; width: 600; height: 170
            aspect: Sprite.Stretch
            opacity: 0.9
            source: "qrc:/art/minigame/coming_soon_scene.svg"
        }
        // A brushed seal: the game is on its way.
        RoundRect {
            x: card.width - 150; y: 150
            width: 112; height: 48
            corner: 6
            rotation: 6
            color: "transparent"
            border.color: Theme.cinnabar
            border.width: 3
            opacity: 0.85
            Text {
                property string textKey: "minigame_coming_soon_seal"
                anchors.centerIn: parent
                text: "敬请期待"
                color: Theme.cinnabar
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                font.bold: true
            }
        }
    }
}
