import QtQuick
import Moxian.Engine
import Moxian.Kit

// One stall of the street. With a merchant: the portrait in a mist frame with the buyer's jade or
// the seller's cinnabar seal, the name, the price with its currency, the item line and its name,
// then the keep and trade buttons (or the extra stay once kept). Without one: an empty stall, a
// line of ink and, at a seller's stall, the call button.
Item {
    id: card
    width: 620
    height: 300

    RoundRect {
        anchors.fill: parent
        corner: 14
        color: Theme.paperShade
        border.color: Theme.gold
        border.width: 2
    }

    Item {
        id: activeRoot
        anchors.fill: parent

        RoundRect {
            x: 16; y: 16
            width: 184; height: 222
            corner: 12
            color: Theme.mist
            border.color: Theme.paperDeep
            border.width: 2
        }
        Sprite {
            id: model
            x: 20; y: 22
            width: 176; height: 212
            aspect: Sprite.Fit
            source: "qrc:/art/merchant/merchant_peddler.svg"
        }
        Sprite {
            id: tradeMark
            x: 6; y: 6
            width: 60; height: 60
            aspect: Sprite.Fit
            source: "qrc:/art/merchant/mark_buy.svg"
        }
        Label {
            id: merchantName
            x: 16; y: 244
            width: 184
            horizontalAlignment: Text.AlignHCenter
            text: ""
            color: Theme.ink
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }

        Row {
            x: 220; y: 14
            height: 48
            spacing: 8
            Item {
                width: Math.max(buyHintText.implicitWidth, sellHintText.implicitWidth) + 20
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                Item {
                    id: priceBuyHint
                    anchors.fill: parent
                    RoundRect { anchors.fill: parent; corner: 8; color: Theme.jade }
                    Label {
                        id: buyHintText
                        anchors.centerIn: parent
                        textKey: "merchant_buy_hint"
                        text: "愿付"
                        color: Theme.paper
                        fontSize: Theme.small
                        wrapMode: Text.NoWrap
                    }
                }
                Item {
                    id: priceSellHint
                    anchors.fill: parent
                    RoundRect { anchors.fill: parent; corner: 8; color: Theme.cinnabar }
                    Label {
                        id: sellHintText
                        anchors.centerIn: parent
                        textKey: "merchant_sell_hint"
                        text: "索价"
                        color: Theme.paper
                        fontSize: Theme.small
                        wrapMode: Text.NoWrap
                    }
                }
            }
            Sprite {
                id: priceCurrencyIcon
                width: 44; height: 44
                anchors.verticalCenter: parent.verticalCenter
                aspect: Sprite.Fit
                source: "qrc:/art/icons/vip_token.svg"
            }
            Label {
                id: price
                anchors.verticalCenter: parent.verticalCenter
                text: "120"
                color: Theme.ink
                fontSize: Theme.heading
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }

        Item {
            id: merchantItemPool
            x: 216; y: 68
            width: 124; height: 124
            Component { id: merchantItemTemplate; MerchantItemEntry {} }
        }
        Label {
            id: tradeItemName
            x: 352; y: 76
            width: 252
            text: ""
            color: Theme.ink
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        Button {
            id: btnKeep
            x: 216; y: 204
            width: 176
            style: "ink"
            text: "挽留"
            textKey: "merchant_btn_keep"
            iconSource: "qrc:/art/icons/ad_scroll.svg"
            iconSize: 38
        }
        Item {
            id: extendedStayLabel
            x: 216; y: 204
            width: 176; height: 80
            RoundRect {
                anchors.fill: parent
                corner: 12
                color: Theme.mist
                border.color: Theme.jade
                border.width: 2
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                textKey: "merchant_extended_stay"
                text: "多留一程"
                color: Theme.jadeDeep
                fontSize: Theme.small
                font.bold: true
                wrapMode: Text.NoWrap
            }
            Label {
                id: extendedStayTime
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                width: parent.width - 8
                horizontalAlignment: Text.AlignHCenter
                text: ""
                color: Theme.ink
                fontSize: 20
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
            }
        }
        Button {
            id: btnFullFill
            x: 404; y: 204
            width: 200
            text: "交易"
            textKey: "merchant_btn_fullfill"
        }
    }

    Item {
        id: emptyRoot
        anchors.fill: parent

        Sprite {
            x: 20; y: 40
            width: 180; height: 220
            aspect: Sprite.Fit
            source: "qrc:/art/merchant/stall_empty.svg"
        }
        Label {
            x: 224; y: 70
            width: 372
            horizontalAlignment: Text.AlignHCenter
            textKey: "merchant_empty_slot"
            text: "摊位空空，行商已去"
            color: Theme.inkSoft
            fontSize: Theme.body
            wrapMode: Text.Wrap
        }
        Button {
            id: btnCome
            x: 236; y: 180
            width: 348
            text: ""
            iconSource: "qrc:/art/icons/ad_scroll.svg"
            iconSize: 38
            fontSize: Theme.body - 2
        }
    }
}
