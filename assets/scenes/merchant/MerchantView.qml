import QtQuick
import Moxian.Engine
import Moxian.Kit

// The merchant street over the whole screen: the street under the mountains with its name on a
// cinnabar plaque, the time left in this wave, the refresh points to pay sellers with, the
// street's story of the hour, and one stall per slot. The ink veil behind takes every press.
Item {
    id: view
    width: 700
    height: 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    Item {
        id: rootCG
        anchors.fill: parent

        Panel {
            id: sheet
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.tabBarHeight
            width: 660; height: 1332
            padding: 20

            Item {
                width: parent.width
                height: 190
                clip: true
                Sprite {
                    anchors.fill: parent
                    source: "qrc:/art/merchant/street_banner.svg"
                }
                RoundRect {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: 2
                    corner: 6
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: titleText.implicitWidth + 64
                height: 68
                RoundRect {
                    anchors.fill: parent
                    corner: 8
                    color: Theme.cinnabar
                    border.color: Theme.goldLight
                    border.width: 3
                }
                Label {
                    id: titleText
                    anchors.centerIn: parent
                    textKey: "merchant_title"
                    text: "行商街"
                    color: Theme.paper
                    fontSize: Theme.title - 6
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }

            Item {
                y: 204
                width: parent.width
                height: 60
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    Label {
                        textKey: "merchant_stay_time_label"
                        text: "此轮行商离街尚余"
                        color: Theme.inkSoft
                        fontSize: Theme.small
                        wrapMode: Text.NoWrap
                    }
                    Label {
                        id: stayTime
                        text: ""
                        color: Theme.jadeDeep
                        fontSize: Theme.body
                        font.bold: true
                        wrapMode: Text.NoWrap
                    }
                }
                Item {
                    id: refreshPoints
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 220; height: 56
                    RoundRect {
                        id: refreshPointsBg
                        anchors.fill: parent
                        corner: height / 2
                        color: Theme.ink
                        opacity: 0.78
                        border.color: Theme.gold
                        border.width: 2
                    }
                    Sprite {
                        id: refreshPointsIcon
                        x: -4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 64; height: 64
                        aspect: Sprite.Fit
                        source: "qrc:/art/currency/refresh_point.svg"
                    }
                    Label {
                        id: refreshPointsCount
                        x: 64
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 84
                        text: "0"
                        color: Theme.goldLight
                        fontSize: Theme.body
                        font.bold: true
                        wrapMode: Text.NoWrap
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }

            Item {
                y: 276
                width: parent.width
                height: 72
                RoundRect {
                    anchors.fill: parent
                    corner: 10
                    color: Theme.mist
                    opacity: 0.8
                }
                RoundRect { x: 0; y: 8; width: 6; height: parent.height - 16; corner: 3; color: Theme.jade }
                Label {
                    id: storyText
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 30
                    text: ""
                    color: Theme.inkSoft
                    fontSize: Theme.small
                    font.italic: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            Column {
                id: merchantEntryPool
                y: 362
                width: parent.width
                spacing: 14
                Component { id: merchantEntryTemplate; MerchantEntry {} }
            }
        }

        PointerArea {
            id: btnX
            x: sheet.x + sheet.width - 60
            y: sheet.y - 18
            width: 76
            height: 76
            RoundRect {
                anchors.centerIn: parent
                width: 56; height: 56; corner: 28
                color: Theme.cinnabar
                border.color: Theme.goldLight
                border.width: 2
                RoundRect { anchors.centerIn: parent; width: 30; height: 5; corner: 2; rotation: 45; color: Theme.paper }
                RoundRect { anchors.centerIn: parent; width: 30; height: 5; corner: 2; rotation: -45; color: Theme.paper }
            }
        }
    }
}
