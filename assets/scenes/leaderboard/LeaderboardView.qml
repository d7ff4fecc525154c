import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The leaderboards: a badge and the board's titles, three tabs, the three leaders, the rest in a
// scrolled list, and the player's own row in jade at the foot.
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
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.tabBarHeight
        width: 640
        height: 1280
        padding: 30

        // Header: the badge and the board's texts.
        Sprite {
            id: typeBadge
            x: 0; y: 0
            width: 128; height: 128
            aspect: Sprite.Fit
            source: "qrc:/art/leaderboard/badge_levels.svg"
        }
        Label {
            id: leaderboardTitle
            x: 146; y: 4
            width: parent.width - 146
            text: ""
            color: Theme.ink
            fontSize: Theme.title
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        RoundRect {
            x: 146; y: 68
            width: rankingTitle.implicitWidth + 28; height: 40
            corner: 6
            color: Theme.cinnabar
            Label {
                id: rankingTitle
                anchors.centerIn: parent
                text: ""
                color: Theme.paper
                fontSize: Theme.small
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }
        Label {
            id: rankingExplain
            x: 0; y: 140
            width: parent.width
            height: 64
            text: ""
            color: Theme.inkSoft
            fontSize: Theme.small
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        // The three boards.
        Row {
            id: tabs
            y: 208
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Button {
                id: btnTabLevels
                width: 186
                style: "ink"
                iconSource: "qrc:/art/leaderboard/badge_levels.svg"
                textKey: "ranking_title_levels"
                text: "闯关"
            }
            Button {
                id: btnTabHighPower
                width: 186
                style: "ink"
                iconSource: "qrc:/art/leaderboard/badge_power.svg"
                textKey: "ranking_title_power"
                text: "战力"
            }
            Button {
                id: btnTabBestTime
                width: 186
                style: "ink"
                iconSource: "qrc:/art/leaderboard/badge_time.svg"
                textKey: "ranking_title_time"
                text: "速通"
            }
        }

        // The leaders.
        Column {
            y: 308
            width: parent.width
            spacing: 10
            LeaderboardRow { id: top1; width: parent.width; height: 116; tone: Theme.gold; band: "#efdcae" }
            LeaderboardRow { id: top2; width: parent.width; height: 116; tone: "#8d99a0"; band: "#e4e2da" }
            LeaderboardRow { id: top3; width: parent.width; height: 116; tone: "#a8693a"; band: "#ecd6bd" }
        }

        // Everyone after them.
        Item {
            id: listRoot
            y: 684
            width: parent.width
            height: 356
            RoundRect {
                anchors.fill: parent
                corner: Theme.radius
                color: Theme.paperShade
                opacity: 0.5
            }
            LoopList {
                id: scroller
                anchors.fill: parent
                property real itemHeight: 100
                property real spacing: 8
                property int visibleCount: 4
            }
            Component { id: rowItem; LeaderboardRow { width: 580; height: 100 } }
        }

        // The player's own row.
        Text {
            property string textKey: "leaderboard_my_rank"
            x: 4; y: 1052
            text: "我的名次"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        LeaderboardRow {
            id: localPlayerEntry
            y: 1090
            width: parent.width
            height: 116
            tone: Theme.jade
            band: Theme.mist
        }

        Button {
            id: btnPosterShare
            visible: false
            anchors.right: parent.right
            y: 60
            width: 200
            style: "ink"
            textKey: "leaderboard_poster_share"
            text: "分享战绩"
        }

        // While a board loads: the rows are veiled under the ink spinner.
        PointerArea {
            id: blockMask
            visible: false
            y: 308
            width: parent.width
            height: parent.height - 308
            RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.paper; opacity: 0.5 }
            Sprite {
                anchors.centerIn: parent
                width: 96; height: 96
                aspect: Sprite.Fit
                source: "qrc:/art/ui/ink_spinner.svg"
            }
        }
        // While the host asks the player for access.
        PointerArea {
            id: authorizeMask
            visible: false
            anchors.fill: parent
            RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.night; opacity: 0.35 }
        }
        Button {
            id: btnAuthorize
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560
            width: 360
            textKey: "leaderboard_authorize"
            text: "授权查看天榜"
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
