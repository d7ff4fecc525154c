import QtQuick
import Moxian.Engine
import Moxian.Kit

// The curio shop: its signboard with the shop and renown levels, the refresh-point bar, the
// cards in three columns, and at the foot the refresh tokens with their countdown, the jade
// refresh button and the advertisement bonus.
Item {
    id: page
    width: 700
    height: 1500

    Panel {
        id: sheet
        x: 12; y: 196
        width: parent.width - 24
        height: 1500 - 196 - 136
        padding: 24

        // The signboard.
        Sprite {
            x: 0; y: 0
            width: 84; height: 84
            aspect: Sprite.Fit
            source: "qrc:/art/shop/shop_sign.svg"
        }
        Column {
            x: 96; y: 2
            spacing: 2
            Text {
                property string textKey: "shop_title"
                text: "奇货居"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Label {
                id: shopTitle
                text: ""
                color: Theme.inkSoft
                fontSize: Theme.small
                wrapMode: Text.NoWrap
            }
        }
        Button {
            id: btnWishlist
            anchors.right: btnUpgrade.left
            anchors.rightMargin: 12
            y: 0
            width: 150
            style: "ink"
            fontSize: Theme.small + 2
            textKey: "shop_wishlist"
            text: "心愿单"
        }
        Button {
            id: btnUpgrade
            anchors.right: parent.right
            y: 0
            width: 170
            fontSize: Theme.small + 2
            textKey: "shop_upgrade"
            text: "扩建"
            RedDot { id: upgradeAlert; anchors.right: parent.right; anchors.top: parent.top }
        }
        Item {
            id: maxLevelLabel
            anchors.right: parent.right
            y: 8
            width: 170; height: 64
            RoundRect {
                anchors.fill: parent
                corner: 10
                color: "transparent"
                border.color: Theme.cinnabar
                border.width: 3
                rotation: -4
            }
            Text {
                property string textKey: "shop_max_level"
                anchors.centerIn: parent
                rotation: -4
                text: "已臻极境"
                color: Theme.cinnabar
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small + 2
                font.bold: true
            }
        }

        // Renown and refresh points.
        Item {
            x: 0; y: 96
            width: parent.width
            height: 76
            PointerArea {
                id: btnVip
                x: 0
                width: 210; height: 76
                RoundRect { anchors.fill: parent; corner: 12; color: Theme.paperShade; border.color: Theme.gold; border.width: 2 }
                Sprite { x: 8; y: 10; width: 56; height: 56; aspect: Sprite.Fit; source: "qrc:/art/icons/prestige.svg" }
                Label {
                    id: vipLevel
                    x: 70
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 78
                    text: ""
                    color: Theme.ink
                    fontSize: Theme.small + 2
                    font.bold: true
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
            PointerArea {
                id: btnPoint
                x: 226
                width: parent.width - 226; height: 76
                Sprite { x: 0; y: 10; width: 56; height: 56; aspect: Sprite.Fit; source: "qrc:/art/currency/refresh_point.svg" }
                Item {
                    x: 64; y: 26
                    width: parent.width - 64; height: 26
                    RoundRect { anchors.fill: parent; corner: 13; color: Theme.paperDeep; border.color: Theme.gold; border.width: 2 }
                    Sprite {
                        id: pointProgressFill
                        x: 4; y: 4
                        width: parent.width - 8; height: parent.height - 8
                        source: "qrc:/art/ui/progress_fill.svg"
                        fillMethod: Sprite.Horizontal
                        fillOrigin: Sprite.Left
                        fillAmount: 0
                    }
                    Label {
                        id: pointCount
                        anchors.centerIn: parent
                        text: "0 / 0"
                        color: Theme.ink
                        fontSize: 18
                        font.bold: true
                        wrapMode: Text.NoWrap
                    }
                }
                Text {
                    property string textKey: "shop_point_name"
                    x: 64; y: 0
                    text: "聚气"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                }
                Label {
                    id: pointAddPopup
                    anchors.right: parent.right
                    y: 0
                    text: "+1"
                    color: Theme.jade
                    fontSize: Theme.small + 2
                    font.bold: true
                    wrapMode: Text.NoWrap
                    style: Text.Outline
                    styleColor: Theme.paper
                }
            }
        }
        Label {
            id: luckExplain
            x: 0; y: 180
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            color: Theme.inkSoft
            fontSize: Theme.small
        }

        // The cards.
        Grid {
            id: itemRoot
            anchors.horizontalCenter: parent.horizontalCenter
            y: 220
            columns: 3
            spacing: 14
        }
        Item {
            id: itemPool
            visible: false
            Component { id: cardTemplate; ShopCard {} }
        }

        // Tokens and refreshing.
        Rectangle { x: 0; y: parent.height - 150; width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }
        Label {
            id: refreshHint
            textKey: "shop_refresh_hint"
            x: 0; y: parent.height - 138
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "锁定的货品不会被刷新"
            color: Theme.inkFaint
            fontSize: 18
        }
        Item {
            x: 0; y: parent.height - 92
            width: parent.width; height: 88
            Sprite { x: 0; y: 14; width: 56; height: 56; aspect: Sprite.Fit; source: "qrc:/art/icons/refresh_token.svg" }
            Column {
                x: 62
                anchors.verticalCenter: parent.verticalCenter
                Label {
                    id: refreshAutoCount
                    text: ""
                    fontSize: Theme.small + 2
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
                Label {
                    id: refreshAutoTimer
                    text: "0:10"
                    color: Theme.jadeDeep
                    fontSize: 18
                    wrapMode: Text.NoWrap
                }
                Label {
                    id: refreshCount
                    text: ""
                    fontSize: Theme.small + 2
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }
            Button {
                id: btnRefresh
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 230
                textKey: "shop_refresh"
                text: "换一批"
            }
            Button {
                id: btnBonus
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 170
                style: "ink"
                fontSize: Theme.small + 2
                iconSource: "qrc:/art/icons/ad_scroll.svg"
                iconSize: 36
                text: ""
            }
        }
    }
}
