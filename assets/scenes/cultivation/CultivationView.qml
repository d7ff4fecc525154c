import QtQuick
import Moxian.Engine
import Moxian.Kit

// The cultivation screen: the hero in meditation over a circle of runes that fills with each
// gathering of qi, orbs of qi drifting about, the ladder of realms along the top, the experience
// bar and the breakthrough below; the lightning of a breakthrough and its result over all.
PointerArea {
    id: screen
    width: 700
    height: 1500

    // Designer values the screen reads once.
    property color commonEmpty: "#8d8275"
    property color commonFill: "#3d8b73"
    property color surplused: "#e0b24f"
    property color commonVignitte: "#8c1d2224"
    property color lightningVignitte: "#d8bcd6f5"
    property real strikeTime: 1.5

    // Night sky over misty peaks.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1d2224" }
            GradientStop { position: 0.55; color: "#2c3a3c" }
            GradientStop { position: 1.0; color: "#4d5a55" }
        }
    }
    Sprite {
        anchors.fill: parent
        source: "qrc:/art/cultivation/night_mist.svg"
    }

    // Model display.
    Item {
        id: block
        anchors.fill: parent
    }
    Item {
        id: modelRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 390
        width: 560; height: 560

        Sprite {
            id: backGlow
            anchors.centerIn: parent
            width: 620; height: 620
            source: "qrc:/art/cultivation/back_glow.svg"
        }
        Sprite {
            anchors.centerIn: parent
            width: 520; height: 520
            opacity: 0.35
            source: "qrc:/art/cultivation/rune_circle.svg"
        }
        Sprite {
            id: bottomCircle
            anchors.centerIn: parent
            width: 520; height: 520
            source: "qrc:/art/cultivation/rune_circle.svg"
            fillMethod: Sprite.Radial360
            fillOrigin: Sprite.Top
            fillAmount: 0.35
        }
        Sprite {
            id: model
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 380; height: 380
            aspect: Sprite.Fit
            source: "qrc:/art/cultivation/hero_meditating.svg"
        }
        CultivationBubble { id: bubble0; anchors.centerIn: parent }
        CultivationBubble { id: bubble1; anchors.centerIn: parent }
        CultivationBubble { id: bubble2; anchors.centerIn: parent }
        CultivationBubble { id: bubble3; anchors.centerIn: parent }
        CultivationBubble { id: bubble4; anchors.centerIn: parent }
        CultivationBubble { id: bubble5; anchors.centerIn: parent }
        ParticleSystem {
            id: fxBubbleBurst
            anchors.centerIn: parent
            width: 40; height: 40
            duration: 0.4
            looping: false
            emissionRate: 0
            bursts: [{time: 0, count: 14}]
            lifetimeMin: 0.4
            lifetimeMax: 0.7
            speedMin: 60
            speedMax: 160
            sizeMin: 10
            sizeMax: 22
            startColor: "#ffffff"
            colorOverLifetime: ["#ffe0f0d8", "#c06fb59b", "#003d8b73"]
            sizeOverLifetime: [1, 0.5]
            source: "qrc:/art/vfx/mote.svg"
        }
        // Low enough that the tip, after its rise of 80, stays clear of the realm label above.
        Item {
            id: expTipOrigin
            anchors.horizontalCenter: parent.horizontalCenter
            y: 76
            width: 10; height: 10
        }
    }

    // The gathering tip that rises from above the hero's head.
    Item {
        id: expGainPopTips
        x: 250; y: 420
        width: 200; height: 50
        Label {
            id: expGainPopCount
            anchors.centerIn: parent
            text: ""
            color: "#b6f0c8"
            fontSize: Theme.heading
            font.bold: true
            wrapMode: Text.NoWrap
            style: Text.Outline
            styleColor: Theme.night
        }
    }

    // Screen-edge vignette; the lightning floods it pale.
    Sprite {
        id: vignitte
        anchors.fill: parent
        source: "qrc:/art/cultivation/vignette.svg"
        color: screen.commonVignitte
    }

    // The strike of a breakthrough, over the hero.
    Item {
        id: strikeAnim
        anchors.fill: parent
        visible: false
        Rectangle {
            id: strikeFlash
            anchors.fill: parent
            color: "#e8f1ff"
            opacity: 0
        }
        Sprite {
            id: bolt
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 420; height: 860
            source: "qrc:/art/cultivation/lightning.svg"
        }
        Sprite {
            id: boltSide
            x: 60; y: 120
            width: 220; height: 520
            source: "qrc:/art/cultivation/lightning.svg"
            flipX: true
        }
    }

    // The ladder of realms, under the top bar: the current step's ring grows to twice its size, so
    // the list reaches past the band on both sides (its rungs stay on the band's middle) and the
    // ring fades into the top bar instead of being cut at the band's edge.
    Item {
        id: loopRoot
        x: 0; y: 150
        width: parent.width
        height: 210
        // The band fades while a strike floods the screen, so it leaves no grey stripe.
        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: strikeAnim.visible ? 0 : 0.35
        }
        LoopList {
            id: stepScroller
            y: -ringRoom
            width: parent.width
            height: parent.height + 2 * ringRoom
            readonly property real ringRoom: 90
            horizontal: true
            property real itemWidth: 170
            property real spacing: 12
            property int visibleCount: 5
        }
        Component { id: stepItem; CultivationStepLabel {} }
    }
    // The top bar: back, the title and the help.
    Item {
        id: topBar
        width: parent.width
        height: 140
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0.114, 0.133, 0.141, 0.95) }
                GradientStop { position: 1.0; color: Qt.rgba(0.114, 0.133, 0.141, 0.0) }
            }
        }
        Button {
            id: btnBack
            x: 20; y: 30
            width: 150
            style: "ink"
            textKey: "cv_back"
            text: "返回"
        }
        Text {
            property string textKey: "cv_title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            text: "修炼"
            color: Theme.goldLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.title
            font.bold: true
        }
        RoundButton {
            id: btnInfo
            anchors.right: parent.right
            anchors.rightMargin: 110
            y: 28
            size: 80
            iconSource: "qrc:/art/cultivation/help_scroll.svg"
        }
        RoundButton {
            id: btnGameSpecbook
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 28
            size: 80
            iconSource: "qrc:/art/cultivation/handbook.svg"
        }
    }

    Button {
        id: btnResetScoll
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 370
        width: 160
        style: "ink"
        fontSize: Theme.small + 2
        textKey: "cv_focus_current"
        text: "当前境界"
    }

    // Progress area.
    Item {
        id: progressArea
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1000
        width: 580; height: 170
        Label {
            id: expSpeed
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            text: ""
            color: Theme.paper
            fontSize: Theme.body
            wrapMode: Text.NoWrap
        }
        RoundRect {
            y: 52
            width: parent.width
            height: 40
            corner: 20
            color: Qt.rgba(0.114, 0.133, 0.141, 0.8)
            border.color: Theme.gold
            border.width: 2
            Sprite {
                id: progressBar
                anchors.fill: parent
                anchors.margins: 5
                source: "qrc:/art/cultivation/bar_fill.svg"
                fillMethod: Sprite.Horizontal
                fillOrigin: Sprite.Left
                fillAmount: 0.5
                color: screen.commonFill
            }
        }
        Label {
            id: expProgress
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            text: "50 / 100"
            color: Theme.paper
            fontSize: Theme.small + 2
            font.bold: true
            wrapMode: Text.NoWrap
            style: Text.Outline
            styleColor: Theme.night
        }
        Button {
            id: btnFull
            anchors.horizontalCenter: parent.horizontalCenter
            y: 102
            width: 260
            style: "cinnabar"
            fontSize: Theme.small + 2
            textKey: "cv_full_sign"
            text: "修为已满"
        }
    }

    // The breakthrough and the board.
    Item {
        id: actions
        x: 0; y: 1250
        width: parent.width
        height: 200
        Button {
            id: btnOverview
            x: 40; y: 20
            width: 200
            style: "ink"
            textKey: "cv_overview"
            text: "境界总览"
        }
        Item {
            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 8
            width: 300; height: 104
            Button {
                id: btnUpgrade
                anchors.fill: parent
                style: "jade"
                fontSize: Theme.heading
                textKey: "cv_breakthrough"
                text: "突破"
            }
            Item {
                id: upgradeLock
                anchors.fill: parent
                RoundRect {
                    anchors.fill: parent
                    corner: height / 2
                    color: Theme.night
                    opacity: 0.55
                }
                Sprite {
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52; height: 52
                    aspect: Sprite.Fit
                    source: "qrc:/art/icons/lock_closed.svg"
                }
            }
        }
    }

    CultivationUpgradeBanner {
        id: upgradeBanner
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
    }

    // The confirmation of a breakthrough.
    Item {
        id: upgradeConfirmBox
        anchors.fill: parent
        PointerArea {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
        }
        Panel {
            anchors.centerIn: parent
            width: 580
            height: 600
            padding: 32
            Text {
                property string textKey: "cv_confirm_title"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "破境"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                width: 120; height: 120
                aspect: Sprite.Fit
                source: "qrc:/art/cultivation/lightning_seal.svg"
            }
            Label {
                id: ucNewLevel
                anchors.horizontalCenter: parent.horizontalCenter
                y: 196
                text: ""
                color: Theme.jadeDeep
                fontSize: Theme.heading
                font.bold: true
                wrapMode: Text.NoWrap
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 262
                columns: 2
                columnSpacing: 24
                rowSpacing: 10
                Text {
                    property string textKey: "cv_confirm_power"
                    text: "本层战力"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Label { id: ucNewPower; text: "26"; font.bold: true; wrapMode: Text.NoWrap }
                Text {
                    property string textKey: "cv_confirm_gain"
                    text: "每周天修为"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Label { id: ucNewExpGain; text: "18"; font.bold: true; wrapMode: Text.NoWrap }
            }
            Label {
                id: ucProb
                anchors.horizontalCenter: parent.horizontalCenter
                y: 370
                text: ""
                color: Theme.cinnabar
                fontSize: Theme.body
                font.bold: true
                wrapMode: Text.NoWrap
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 440
                spacing: 24
                Button {
                    id: btnUCBack
                    width: 220
                    style: "ink"
                    textKey: "cv_confirm_back"
                    text: "再想想"
                }
                Button {
                    id: btnUCConfirm
                    width: 220
                    style: "jade"
                    textKey: "cv_confirm_go"
                    text: "引雷破境"
                }
            }
        }
    }

    // The help: how cultivation works.
    Item {
        id: infoPanel
        anchors.fill: parent
        PointerArea {
            id: btnInfoHide
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
        }
        Panel {
            anchors.centerIn: parent
            width: 600
            height: 740
            padding: 36
            Text {
                property string textKey: "cv_help_title"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "修炼心得"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Text {
                property string textKey: "cv_help_body"
                y: 70
                width: 528
                wrapMode: Text.Wrap
                lineHeight: 1.3
                text: "静坐之时，每一周天自聚修为，修为有上限，满则不增。\n\n修为足够即可引雷破境：成则登上一层，境界所蕴战力随之而来；败则折损部分修为。\n\n历练关卡愈深，可于境界总览中领悟更多战力；观看广告可得秘传属性。\n\n转世之后，所修境界与修为俱在，领悟与秘传须重新开启。更高境界需历经数世方可踏足。"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body - 2
            }
            Text {
                property string textKey: "cv_help_close"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 640
                text: "轻触空白处关闭"
                color: Theme.inkFaint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }
        }
    }

    CultivationOverviewBoard {
        id: overviewBoard
        anchors.fill: parent
    }
}
