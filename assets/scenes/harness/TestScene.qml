import QtQuick
import Moxian.Engine
import Moxian.Kit

// The SDK's test bench: a top bar with the menu button, the place where the chosen panel shows,
// the menu of panels with the SDK's own screens under it, and three modal overlays. Code copies
// the menu-item and panel templates; rows are copied from the panel's own templates.
Item {
    id: root
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.paper }
            GradientStop { position: 1.0; color: Theme.mist }
        }
    }
    Sprite {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 360
        opacity: 0.35
        source: "qrc:/art/harness/bench_mountains.svg"
    }

    Item {
        id: topBar
        width: parent.width
        height: 96
        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: 0.92
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width; height: 2
            color: Theme.gold
        }
        Text {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            property string textKey: "sdk_harness_title"
            text: "试炼台 · SDK Test"
            color: Theme.goldLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Button {
            id: btnLegacy
            objectName: "btnLegacy"
            anchors.right: btnMenu.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            style: "ink"
            text: "Legacy"
        }
        Button {
            id: btnMenu
            objectName: "btnMenu"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            text: "Menu"
        }
    }

    // Do not modify the following parts: code reaches them by id.
    Item {
        id: testContainer
        objectName: "testContainer"
        y: 96
        width: parent.width
        height: parent.height - 96
    }

    // Placeholders of the configured custom advertisements, for the advertisement panel.
    Item {
        id: customAds
        objectName: "customAds"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        x: 470
        width: 220
        height: 120
        Item { objectName: "customAd0"; x: 0; width: 68; height: 106
            Rectangle { objectName: "image"; anchors.fill: parent; color: "transparent"; border.color: Theme.gold } }
        Item { objectName: "customAd1"; x: 76; width: 68; height: 106
            Rectangle { objectName: "image"; anchors.fill: parent; color: "transparent"; border.color: Theme.gold } }
        Item { objectName: "customAd2"; x: 152; width: 68; height: 106
            Rectangle { objectName: "image"; anchors.fill: parent; color: "transparent"; border.color: Theme.gold } }
    }

    PointerArea {
        id: menu
        objectName: "menu"
        y: 96
        width: parent.width
        height: parent.height - 96
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
        Panel {
            id: menuPanel
            x: 40
            y: 24
            width: 620
            // As tall as its two lists: the SDK's screens follow the panels without a gap.
            height: screens.y + screens.height + 2 * padding
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                property string textKey: "sdk_harness_panels"
                text: "测试面板"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Grid {
                id: menuContainer
                objectName: "menuContainer"
                y: 64
                width: parent.width
                columns: 2
                spacing: 8
            }
            Rectangle {
                y: screensTitle.y - 14
                width: parent.width; height: 2
                color: Theme.gold; opacity: 0.6
            }
            Text {
                id: screensTitle
                y: screens.y - 44
                anchors.horizontalCenter: parent.horizontalCenter
                property string textKey: "sdk_harness_screens"
                text: "SDK 自带界面"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
            }
            // Four to a row across the panel's width, so the rows line up under the panels.
            Grid {
                id: screens
                readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
                y: menuContainer.y + menuContainer.height + 88
                width: parent.width
                columns: 4
                spacing: 8
                Button { objectName: "btnNotice"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Notice" }
                Button { objectName: "btnRedeem"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Redeem" }
                Button { objectName: "btnCodes"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Codes" }
                Button { objectName: "btnFeedback"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Feedback" }
                Button { objectName: "btnSidebar"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Sidebar" }
                Button { objectName: "btnGotIt"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Got it" }
                Button { objectName: "btnWidgets"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Widgets" }
                Button { objectName: "btnPayment"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Payment" }
                Button { objectName: "btnProgress"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Progress" }
                Button { objectName: "btnRanking"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Ranking" }
                Button { objectName: "btnTools"; width: screens.cellWidth; style: "ink"; fontSize: Theme.small; text: "Tools" }
            }
        }
    }

    // The SDK's own screens open here, above the panels and below the modals.
    Item {
        id: screenLayer
        objectName: "screenLayer"
        anchors.fill: parent
    }

    // The leaderboard placement: the host draws its board over "rankBody".
    Item {
        id: rankingPage
        objectName: "rankingPage"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.paper; opacity: 0.96 }
        Panel {
            id: rankPanel
            x: 24
            y: 120
            width: parent.width - 48
            height: parent.height - 160
            Text {
                width: parent.width
                property string textKey: "sdk_harness_ranking"
                text: "排行榜 · Ranking"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            // The four controls share the panel's width, so the last stays inside its border.
            Row {
                id: rankControls
                readonly property real cellWidth: (width - 3 * spacing) / 4
                y: 64
                width: parent.width
                spacing: 8
                Button { objectName: "btnRankScore"; width: rankControls.cellWidth; style: "ink"; fontSize: Theme.small; text: "Set score" }
                Button { objectName: "btnRankShow"; width: rankControls.cellWidth; fontSize: Theme.small; text: "Show" }
                Button { objectName: "btnRankPlace"; width: rankControls.cellWidth; style: "ink"; fontSize: Theme.small; text: "Place" }
                Button { objectName: "btnRankHide"; width: rankControls.cellWidth; style: "ink"; fontSize: Theme.small; text: "Hide" }
            }
            Item {
                id: rankBody
                objectName: "rankBody"
                y: 164
                width: parent.width
                height: parent.height - 164
                RoundRect {
                    anchors.fill: parent
                    corner: Theme.radius
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: 2
                }
                Text {
                    anchors.centerIn: parent
                    property string textKey: "sdk_harness_ranking_host"
                    text: "宿主在此绘制排行榜"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
            }
        }
    }

    // While a screen is open it stands in the menu button's place, which hides meanwhile.
    Button {
        id: btnCloseScreen
        objectName: "btnCloseScreen"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: topBar.verticalCenter
        width: 150
        style: "cinnabar"
        text: "Close"
    }

    // Where the host's game-club button would sit.
    Item {
        id: gameClubIcon
        objectName: "gameClubIcon"
        x: 20
        y: 110
        width: 72
        height: 72
    }

    PointerArea {
        id: modalContainer
        objectName: "modalContainer"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
        Panel {
            anchors.centerIn: parent
            width: 600
            height: modalColumn.height + 80
            Column {
                id: modalColumn
                width: parent.width
                spacing: 24
                Text {
                    id: modalTitle
                    objectName: "modalTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Text {
                    id: modalMessage
                    objectName: "modalMessage"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24
                    Button { id: btnModalCancel; objectName: "btnModalCancel"; width: 200; style: "ink" }
                    Button { id: btnModalConfirm; objectName: "btnModalConfirm"; width: 200 }
                }
            }
        }
    }

    PointerArea {
        id: imageContainer
        objectName: "imageContainer"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.7 }
        Sprite {
            id: imageModalImage
            objectName: "imageModalImage"
            anchors.centerIn: parent
            width: 100
            height: 100
        }
        Button {
            objectName: "btnImageClose"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 120
            width: 200
            style: "ink"
            text: "Close"
        }
    }

    PointerArea {
        id: loadingContainer
        objectName: "loadingContainer"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.5 }
        Sprite {
            id: loadingSpinner
            objectName: "loadingSpinner"
            anchors.centerIn: parent
            width: 128
            height: 128
            source: "qrc:/art/ui/ink_spinner.svg"
        }
        Text {
            id: loadingText
            objectName: "loadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: loadingSpinner.bottom
            anchors.topMargin: 24
            color: Theme.paper
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
    }

    Component {
        id: menuItem
        Button {
            width: 278
            height: 76
            style: "ink"
            fontSize: Theme.small
        }
    }

    Component {
        id: panel
        HarnessPanel {}
    }
}
