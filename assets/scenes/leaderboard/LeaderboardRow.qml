import QtQuick
import Moxian.Engine
import Moxian.Kit

// One player on a board: the rank in a seal, the avatar in a gold ring, the name and the score.
// "tone" colours the seal: gold, silver and bronze for the three leaders, ink below them, jade
// for the player's own row.
Item {
    id: row
    property color tone: Theme.inkSoft
    property color band: Theme.paperShade
    width: 580
    height: 110

    Item {
        id: contentRoot
        anchors.fill: parent
        RoundRect {
            anchors.fill: parent
            corner: Theme.radius
            color: row.band
            border.color: Theme.gold
            border.width: 2
        }
        RoundRect {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 104; height: 64
            corner: 32
            color: row.tone
            border.color: Theme.ink
            border.width: 2
            Label {
                id: ranking
                anchors.fill: parent
                anchors.margins: 4
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "1"
                color: Theme.paper
                fontSize: Theme.body
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }
        RoundRect {
            x: 132
            anchors.verticalCenter: parent.verticalCenter
            width: 84; height: 84
            corner: 42
            color: Theme.paper
            border.color: Theme.gold
            border.width: 3
            Sprite {
                id: playerAvatar
                anchors.fill: parent
                anchors.margins: 4
                aspect: Sprite.Fit
                source: "qrc:/art/leaderboard/default_avatar.svg"
            }
        }
        Label {
            id: playerName
            x: 232
            anchors.verticalCenter: parent.verticalCenter
            // Ends where the score begins, whatever the row's width.
            width: Math.max(0, score.x - x - 12)
            text: ""
            color: Theme.ink
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            id: score
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 190)
            horizontalAlignment: Text.AlignRight
            text: "0"
            color: Theme.jadeDeep
            fontSize: Theme.body
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
}
