import QtQuick
import Moxian.Engine
import Moxian.Kit

// The handbook: a scroll of reference pages under a row of tabs. Each page opens with a picture
// over the misty hills, then short sections of heading and prose that wrap to the page's width.
Item {
    id: book
    width: 700
    height: 1500
    // The selected tab's icon and caption take the active colour, the others the inactive one.
    property color tabActiveColor: Theme.jadeDeep
    property color tabInactiveColor: Theme.inkFaint
    // The page's lower edge fades into the paper, so a line the edge crosses is never cut hard;
    // the page ends on more blank paper than the fade covers, so its last line scrolls clear.
    readonly property int fadeHeight: 64
    readonly property int pageTail: fadeHeight + 16

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: 0.62
        }
    }

    Item {
        id: panelRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 652
        height: 1280

        Panel {
            anchors.fill: parent
            padding: 20

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                spacing: 14
                RoundRect {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52; height: 52; corner: 8
                    color: Theme.cinnabar
                    border.color: Theme.cinnabarLight
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        property string textKey: "spec_book_seal"
                        color: Theme.paper
                        font.family: Theme.fontFamily
                        font.pixelSize: 32
                        font.bold: true
                    }
                }
                Text {
                    id: title
                    anchors.verticalCenter: parent.verticalCenter
                    property string textKey: "specbook_title"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.title
                    font.bold: true
                }
            }

            Row {
                id: tabRow
                y: 96
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Button {
                    id: tab0
                    width: 116
                    style: "ink"
                    iconSource: "qrc:/art/icons/weapon_sword.svg"
                    iconSize: 36
                    fontSize: Theme.body
                    property string textKey: "specbook_tab_battle"
                }
                Button {
                    id: tab1
                    width: 116
                    style: "ink"
                    iconSource: "qrc:/art/icons/weapon_talisman.svg"
                    iconSize: 36
                    fontSize: Theme.body
                    property string textKey: "specbook_tab_items"
                }
                Button {
                    id: tab2
                    width: 116
                    style: "ink"
                    iconSource: "qrc:/art/ui/handbook_lotus.svg"
                    iconSize: 36
                    fontSize: Theme.body
                    property string textKey: "specbook_tab_cultivation"
                }
                Button {
                    id: tab3
                    width: 116
                    style: "ink"
                    iconSource: "qrc:/art/icons/ng_token.svg"
                    iconSize: 36
                    fontSize: Theme.body
                    property string textKey: "specbook_tab_relic"
                }
                Button {
                    id: tab4
                    width: 116
                    style: "ink"
                    iconSource: "qrc:/art/ui/handbook_stele.svg"
                    iconSize: 36
                    fontSize: Theme.body
                    property string textKey: "specbook_tab_ranking"
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                y: 190
                height: 2
                color: Theme.gold
                opacity: 0.7
            }

            ScrollView {
                id: page0
                y: 206
                width: parent.width
                height: parent.height - y
                spacing: 18
                RoundRect {
                    width: parent.width
                    height: 190
                    corner: Theme.radius
                    clip: true
                    color: Theme.mist
                    border.color: Theme.goldLight
                    border.width: 2
                    Sprite {
                        anchors.fill: parent
                        anchors.margins: 2
                        aspect: Sprite.Crop
                        source: "qrc:/art/bg/mountains.svg"
                        opacity: 0.6
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 36
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 120; height: 120
                            source: "qrc:/art/icons/weapon_sword.svg"
                            sourceSize: Qt.size(120, 120)
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 96; height: 96
                            source: "qrc:/art/icons/weapon_fist.svg"
                            sourceSize: Qt.size(96, 96)
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 96; height: 96
                            source: "qrc:/art/icons/weapon_talisman.svg"
                            sourceSize: Qt.size(96, 96)
                        }
                    }
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_battle_h1"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_battle_p1"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_battle_h2"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_battle_p2"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_battle_h3"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_battle_p3"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_battle_h4"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_battle_p4"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Button {
                    id: btnToSkill
                    x: (parent.width - width) / 2
                    textKey: "specbook_goto_skill"
                    text: "去修炼功法"
                }
                Item { width: 1; height: book.pageTail }
            }
            ScrollView {
                id: page1
                y: 206
                width: parent.width
                height: parent.height - y
                spacing: 18
                RoundRect {
                    width: parent.width
                    height: 190
                    corner: Theme.radius
                    clip: true
                    color: Theme.mist
                    border.color: Theme.goldLight
                    border.width: 2
                    Sprite {
                        anchors.fill: parent
                        anchors.margins: 2
                        aspect: Sprite.Crop
                        source: "qrc:/art/bg/mountains.svg"
                        opacity: 0.6
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 36
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 120; height: 120
                            source: "qrc:/art/icons/weapon_talisman.svg"
                            sourceSize: Qt.size(120, 120)
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 96; height: 96
                            source: "qrc:/art/icons/coin_pouch.svg"
                            sourceSize: Qt.size(96, 96)
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 96; height: 96
                            source: "qrc:/art/icons/refresh_token.svg"
                            sourceSize: Qt.size(96, 96)
                        }
                    }
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_items_h1"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_items_p1"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_items_h2"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_items_p2"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_items_h3"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_items_p3"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_items_h4"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_items_p4"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Button {
                    id: btnToInventory
                    x: (parent.width - width) / 2
                    textKey: "specbook_goto_inventory"
                    text: "打开行囊"
                }
                Item { width: 1; height: book.pageTail }
            }
            ScrollView {
                id: page2
                y: 206
                width: parent.width
                height: parent.height - y
                spacing: 18
                RoundRect {
                    width: parent.width
                    height: 190
                    corner: Theme.radius
                    clip: true
                    color: Theme.mist
                    border.color: Theme.goldLight
                    border.width: 2
                    Sprite {
                        anchors.fill: parent
                        anchors.margins: 2
                        aspect: Sprite.Crop
                        source: "qrc:/art/bg/mountains.svg"
                        opacity: 0.6
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 36
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 128; height: 128
                            source: "qrc:/art/ui/handbook_lotus.svg"
                            sourceSize: Qt.size(128, 128)
                        }
                    }
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_cultivation_h1"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_cultivation_p1"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_cultivation_h2"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_cultivation_p2"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_cultivation_h3"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_cultivation_p3"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_cultivation_h4"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_cultivation_p4"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Button {
                    id: btnToCultivation
                    x: (parent.width - width) / 2
                    textKey: "specbook_goto_cultivation"
                    text: "前去修炼"
                }
                Item { width: 1; height: book.pageTail }
            }
            ScrollView {
                id: page3
                y: 206
                width: parent.width
                height: parent.height - y
                spacing: 18
                RoundRect {
                    width: parent.width
                    height: 190
                    corner: Theme.radius
                    clip: true
                    color: Theme.mist
                    border.color: Theme.goldLight
                    border.width: 2
                    Sprite {
                        anchors.fill: parent
                        anchors.margins: 2
                        aspect: Sprite.Crop
                        source: "qrc:/art/bg/mountains.svg"
                        opacity: 0.6
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 36
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 120; height: 120
                            source: "qrc:/art/icons/ng_token.svg"
                            sourceSize: Qt.size(120, 120)
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 96; height: 96
                            source: "qrc:/art/buttons/relics.svg"
                            sourceSize: Qt.size(96, 96)
                        }
                    }
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_relic_h1"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_relic_p1"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_relic_h2"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_relic_p2"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_relic_h3"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_relic_p3"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Button {
                    id: btnToRelic
                    x: (parent.width - width) / 2
                    textKey: "specbook_goto_relic"
                    text: "查看法宝"
                }
                Item { width: 1; height: book.pageTail }
            }
            ScrollView {
                id: page4
                y: 206
                width: parent.width
                height: parent.height - y
                spacing: 18
                RoundRect {
                    width: parent.width
                    height: 190
                    corner: Theme.radius
                    clip: true
                    color: Theme.mist
                    border.color: Theme.goldLight
                    border.width: 2
                    Sprite {
                        anchors.fill: parent
                        anchors.margins: 2
                        aspect: Sprite.Crop
                        source: "qrc:/art/bg/mountains.svg"
                        opacity: 0.6
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 36
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 128; height: 128
                            source: "qrc:/art/ui/handbook_stele.svg"
                            sourceSize: Qt.size(128, 128)
                        }
                    }
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_ranking_h1"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_ranking_p1"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_ranking_h2"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_ranking_p2"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Row {
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        rotation: 45
                        color: Theme.jade
                        border.color: Theme.goldLight
                    }
                    Text {
                        property string textKey: "specbook_ranking_h3"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    property string textKey: "specbook_ranking_p3"
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Button {
                    id: btnToRanking
                    x: (parent.width - width) / 2
                    textKey: "specbook_goto_ranking"
                    text: "查看榜单"
                }
                Item { width: 1; height: book.pageTail }
            }
            Rectangle {
                id: pageFade
                anchors.bottom: parent.bottom
                width: parent.width
                height: book.fadeHeight
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(0.902, 0.847, 0.733, 0.0) }
                    GradientStop { position: 1.0; color: Theme.paperShade }
                }
            }
        }

        PointerArea {
            id: btnBack
            x: parent.width - width + 14
            y: -22
            width: 80
            height: 80
            RoundRect {
                anchors.centerIn: parent
                width: 64; height: 64; corner: 32
                color: Theme.cinnabar
                border.color: Theme.goldLight
                border.width: 3
                RoundRect {
                    anchors.centerIn: parent
                    width: 30; height: 5; corner: 2
                    rotation: 45
                    color: Theme.paper
                }
                RoundRect {
                    anchors.centerIn: parent
                    width: 30; height: 5; corner: 2
                    rotation: -45
                    color: Theme.paper
                }
            }
        }
    }
}
