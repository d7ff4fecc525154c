import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The offline earnings: the incense that burnt while the hero sat in meditation, the time away
// against the limit, one row per source, the offline relic's bonus, and the collect buttons.
Item {
    id: pop
    width: 700
    height: 1500
    // Designer data: the platforms whose players may also collect without an advertisement.
    property var platformUsingTwoWayMode: ["Editor", "AndroidNative"]

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 600
        height: 800
        padding: 30

        Text {
            property string textKey: "offline_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "离线收益"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            width: 150
            height: 150
            aspect: Sprite.Fit
            source: "qrc:/art/talent/incense_burner.svg"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 214
            spacing: 10
            Label {
                textKey: "offline_time_label"
                text: "离线时长"
                color: Theme.inkSoft
                fontSize: Theme.body
                wrapMode: Text.NoWrap
            }
            Label {
                id: time
                text: ""
                fontSize: Theme.body
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 280
            spacing: 12
            OfflineRewardRow {
                iconSource: "qrc:/art/icons/coin_pouch.svg"
                captionKey: "offline_battle_label"
                caption: "斩妖所得"
                Label { id: battleReward; x: 250; width: 254; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: " +0"; font.bold: true; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.small }
            }
            OfflineRewardRow {
                iconSource: "qrc:/art/icons/coin_pouch.svg"
                captionKey: "offline_market_label"
                caption: "产业所得"
                Label { id: marketReward; x: 250; width: 254; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: " +0"; font.bold: true; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.small }
            }
            OfflineRewardRow {
                iconSource: "qrc:/art/icons/refresh_token.svg"
                captionKey: "offline_shop_label"
                caption: "寻宝令"
                Label { id: shopReward; x: 250; width: 254; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: ""; font.bold: true; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.small }
            }
            OfflineRewardRow {
                id: cvRow
                iconSource: "qrc:/art/icons/stat_insight.svg"
                captionKey: "offline_cv_label"
                caption: "修为"
                Label { id: cvReward; x: 250; width: 254; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: " +0"; font.bold: true; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.small }
            }
        }
        Label {
            id: bonusDesc
            y: 626
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            fontSize: Theme.small
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: 24
            Button {
                id: btnFreeCollect
                width: 240
                style: "ink"
                textKey: "offline_free_collect"
                text: "直接领取"
            }
            Button {
                id: btnCollect
                width: 260
                iconSource: "qrc:/art/icons/ad_scroll.svg"
                text: ""
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
