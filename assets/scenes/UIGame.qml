import QtQuick
import Moxian.Engine
import Moxian.Kit
import "combat"

// The main screen over the battle stage: the hero line and the coin balance on a strip of rice
// paper at the top, the two rows of round buttons down the sides, the boss seal above the tab
// bar, and the tab pages between. Everything in the middle stays clear so the stage shows.
Item {
    id: game
    width: 700
    height: 1500

    // The central column: the main screen's width within the safe area.
    Item {
        id: safeArea
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: parent.height

        Item {
            id: pages
            anchors.fill: parent
        }

        // The hero line.
        Item {
            id: topBar
            width: parent.width
            height: 200

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(0.953, 0.918, 0.847, 0.96) }
                    GradientStop { position: 0.75; color: Qt.rgba(0.953, 0.918, 0.847, 0.82) }
                    GradientStop { position: 1.0; color: Qt.rgba(0.953, 0.918, 0.847, 0.0) }
                }
            }
            Rectangle {
                x: 24; y: 162
                width: parent.width - 48; height: 2
                color: Theme.gold
                opacity: 0.55
            }

            RoundButton {
                id: btnAvatar
                x: 20; y: 24
                size: 128
                ring: Theme.gold
                iconSource: "qrc:/art/skin/portrait_backdrop.svg"
                // The worn skin's portrait, over the round backdrop.
                Item {
                    id: avatarPortrait
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    width: 96; height: 96
                }
                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -8
                    width: 144; height: 144
                    aspect: Sprite.Fit
                    source: "qrc:/art/buttons/avatar_frame.svg"
                }
            }
            Column {
                x: 160; y: 34
                spacing: 4
                Row {
                    spacing: 8
                    Text {
                        property string textKey: "main_power"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "战力"
                        color: Theme.cinnabar
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                        font.bold: true
                    }
                    Label {
                        id: quickPowerLookUp
                        anchors.verticalCenter: parent.verticalCenter
                        text: "0"
                        fontSize: Theme.heading
                        font.bold: true
                        wrapMode: Text.NoWrap
                    }
                }
                // The run and the realm share a line.
                Row {
                    spacing: 14
                    Label {
                        id: ngCountLookUp
                        anchors.verticalCenter: parent.verticalCenter
                        text: ""
                        fontSize: Theme.small + 2
                        color: Theme.inkSoft
                        wrapMode: Text.NoWrap
                    }
                    Label {
                        id: cultivationStep
                        anchors.verticalCenter: parent.verticalCenter
                        text: ""
                        fontSize: Theme.small + 2
                        color: Theme.jadeDeep
                        wrapMode: Text.NoWrap
                    }
                }
                // The player's id, as the settings show it.
                Row {
                    spacing: 8
                    Text {
                        property string textKey: "setting_player_id"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "玩家ID"
                        color: Theme.inkFaint
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small
                    }
                    Label {
                        id: idMark
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 180)
                        text: ""
                        fontSize: Theme.small
                        color: Theme.inkSoft
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                }
            }

            // The coin balance with its add button.
            Item {
                id: coins
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: 36
                width: 270; height: 64
                RoundRect {
                    id: coinBg
                    anchors.fill: parent
                    corner: height / 2
                    color: Theme.ink
                    opacity: 0.78
                    border.color: Theme.gold
                    border.width: 2
                }
                Sprite {
                    id: coinIcon
                    x: -6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72; height: 72
                    aspect: Sprite.Fit
                    source: "qrc:/art/icons/coin_pouch.svg"
                }
                Label {
                    id: coinCount
                    x: 70
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 70 - 68
                    text: "0"
                    color: Theme.goldLight
                    fontSize: Theme.body
                    font.bold: true
                    wrapMode: Text.NoWrap
                    horizontalAlignment: Text.AlignRight
                }
                PointerArea {
                    id: btnAddCoin
                    anchors.right: parent.right
                    anchors.rightMargin: -6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76; height: 76
                    Sprite {
                        anchors.centerIn: parent
                        width: 58; height: 58
                        aspect: Sprite.Fit
                        source: "qrc:/art/buttons/plus.svg"
                    }
                }
            }
            // Points at the coin widget on the early levels.
            Item {
                id: coinTips
                anchors.right: btnSetting.left
                anchors.rightMargin: 12
                anchors.verticalCenter: btnSetting.verticalCenter
                width: tipText.implicitWidth + 32; height: 44
                visible: false
                RoundRect {
                    anchors.fill: parent
                    corner: 10
                    color: Theme.paper
                    border.color: Theme.cinnabar
                    border.width: 2
                }
                Text {
                    id: tipText
                    property string textKey: "main_coin_tips"
                    anchors.centerIn: parent
                    text: "点此可得更多灵石"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                }
            }
            RoundButton {
                id: btnSetting
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: 112
                size: 72
                iconSource: "qrc:/art/buttons/setting.svg"
            }
        }

        // The side rows belong to the battle page; the other pages use the whole width.
        Item {
            id: sideButtons
            anchors.fill: parent
            // Left button row.
            Item {
                id: leftButtonGroup
                x: 12; y: 230
                width: 112; height: leftColumn.height + 80
                Column {
                    id: leftButtons
                    spacing: 10
                    Column {
                        id: leftColumn
                        spacing: 10
                        RoundButton {
                            id: btnTreasures
                            size: 100
                            ring: Theme.gold
                            textKey: "main_treasures"
                            text: "鉴宝"
                            iconSource: "qrc:/art/buttons/treasures.svg"
                            RedDot { id: treasureAlert; anchors.right: parent.right; anchors.top: parent.top }
                        }
                        // The mini games: shown from level 2.
                        RoundButton {
                            id: btnMinigames
                            visible: false
                            size: 100
                            ring: Theme.gold
                            textKey: "main_minigames"
                            text: "小游戏"
                            iconSource: "qrc:/art/buttons/minigames.svg"
                            RedDot { id: minigameAlert; anchors.right: parent.right; anchors.top: parent.top }
                        }
                        RoundButton {
                            id: btnCultivation
                            size: 100
                            ring: Theme.gold
                            textKey: "main_cultivation"
                            text: "修炼"
                            iconSource: "qrc:/art/buttons/cultivation.svg"
                            RedDot { id: cultivationAlert; anchors.right: parent.right; anchors.top: parent.top }
                        }
                        // The entry-point gifts and the club: they come with the left row.
                        RoundButton {
                            id: btnDailyEntrance
                            size: 100
                            ring: Theme.gold
                            textKey: "main_daily_entrance"
                            text: "入口礼"
                            iconSource: "qrc:/art/activity/entrance.svg"
                        }
                        RoundButton {
                            id: btnClub
                            size: 100
                            ring: Theme.gold
                            textKey: "main_club"
                            text: "仙友会"
                            iconSource: "qrc:/art/activity/club.svg"
                        }
                    }
                }
                PointerArea {
                    id: leftToggle
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 80; height: 72
                    Sprite {
                        id: leftToggleIcon
                        anchors.centerIn: parent
                        width: 48; height: 48
                        aspect: Sprite.Fit
                        source: ""
                    }
                }
            }
            // Right button row, in the order its entries keep their places. It holds as many as fit
            // above the quest bar; when more are open, the last place becomes "more", which unfolds
            // the rest into a second column on a panel over the stage. The foe stands right of the
            // middle, so that column opens beside the left row, between it and the foe; it starts
            // below the level card and the boss's health bar, so it covers neither.
            Item {
                id: rightButtonGroup
                anchors.right: parent.right
                anchors.rightMargin: 12
                y: 272
                width: rightColumn.width; height: rightColumn.height + 80
                Item {
                    id: rightButtons
                    width: rightColumn.width; height: rightColumn.height
                    RoundRect {
                        id: rightFoldPanel
                        visible: false
                        x: leftButtonGroup.x + leftButtonGroup.width + 24 - rightButtonGroup.x
                        y: 204
                        width: rightFoldColumn.width + 20
                        height: rightFoldColumn.height + 20
                        corner: 18
                        color: Theme.paper
                        opacity: 0.92
                        border.color: Theme.gold
                        border.width: 2
                    }
                    // The entries past the column's places move here while the row is unfolded.
                    Column {
                        id: rightFoldColumn
                        x: rightFoldPanel.x + 10; y: rightFoldPanel.y + 10
                        spacing: 8
                    }
                    Column {
                        id: rightColumn
                        // The places of one column: five fit between the top bar and the quest bar.
                        spacing: 8
                        RoundButton {
                            id: btnRelics
                            size: 100
                            ring: Theme.gold
                            textKey: "relic_board_title"
                            text: "法宝阁"
                            iconSource: "qrc:/art/buttons/relics.svg"
                        }
                        RoundButton {
                            id: btnRecord
                            size: 100
                            ring: Theme.gold
                            textKey: "ng_record_title"
                            text: "轮回录"
                            iconSource: "qrc:/art/buttons/record.svg"
                        }
                        // The leaderboards: shown once they are open.
                        RoundButton {
                            id: btnLeaderboard
                            visible: false
                            size: 100
                            ring: Theme.gold
                            textKey: "main_leaderboard"
                            text: "天榜"
                            iconSource: "qrc:/art/buttons/leaderboard.svg"
                        }
                        // The skin entrance: shown while the tavern works.
                        RoundButton {
                            id: btnSkin
                            visible: false
                            size: 100
                            ring: Theme.gold
                            textKey: "skin_entrance"
                            text: "衣冠"
                            iconSource: "qrc:/art/buttons/skin.svg"
                            RedDot { id: skinAlert; anchors.right: parent.right; anchors.top: parent.top }
                        }
                        RoundButton {
                            id: btnEmail
                            size: 100
                            ring: Theme.gold
                            textKey: "main_email"
                            text: "传书"
                            iconSource: "qrc:/art/buttons/mail.svg"
                            RedDot { id: emailAlert; anchors.right: parent.right; anchors.top: parent.top }
                        }
                        RoundButton {
                            id: btnDailyCheckin
                            size: 100
                            ring: Theme.gold
                            textKey: "main_daily_checkin"
                            text: "签到"
                            iconSource: "qrc:/art/buttons/daily_checkin.svg"
                            RedDot { id: checkinAlert; anchors.right: parent.right; anchors.top: parent.top }
                        }
                        RoundButton {
                            id: btnOfflineReward
                            size: 100
                            ring: Theme.gold
                            textKey: "main_offline_reward"
                            text: "离线"
                            iconSource: "qrc:/art/buttons/offline_reward.svg"
                        }
                        RoundButton {
                            id: btnInviter
                            size: 100
                            ring: Theme.gold
                            textKey: "main_inviter"
                            text: "邀友"
                            iconSource: "qrc:/art/buttons/inviter.svg"
                        }
                        // Unfolds the entries that do not fit the column, and folds them back.
                        RoundButton {
                            id: btnRightMore
                            visible: false
                            size: 100
                            ring: Theme.jade
                            textKey: "main_more"
                            text: "更多"
                            iconSource: "qrc:/art/buttons/more.svg"
                            RedDot { id: rightMoreAlert; anchors.right: parent.right; anchors.top: parent.top }
                        }
                    }
                }
                PointerArea {
                    id: rightToggle
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.bottom: parent.bottom
                    width: 80; height: 72
                    Sprite {
                        id: rightToggleIcon
                        anchors.centerIn: parent
                        width: 48; height: 48
                        aspect: Sprite.Fit
                        source: ""
                    }
                }
            }
        }

        // The boss seal above the tab bar: the current boss's picture and name; once the run is
        // cleared, the rebirth in its place. The slot shows only over the battle page, so it never
        // covers another page.
        Item {
            id: bossSlot
            anchors.fill: parent
            // The guide keeps the boss seal out until its step has passed.
            Item {
                id: guideBossGate
                anchors.fill: parent
                BossSeal {
                    id: btnBoss
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 1184
                }
            }
            // Once the last level is cleared: the way to the next life, where the boss seal was.
            RoundButton {
                id: btnRebirth
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1196
                size: 110
                ring: Theme.jade
                textKey: "main_rebirth"
                text: "转世"
                iconSource: "qrc:/art/buttons/rebirth.svg"
            }
        }

        // The tab bar: one tab per page, the chosen one lifted.
        Item {
            id: navigation
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.tabBarHeight
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(0.169, 0.149, 0.129, 0.86) }
                    GradientStop { position: 1.0; color: Qt.rgba(0.114, 0.133, 0.141, 0.96) }
                }
            }
            Rectangle { width: parent.width; height: 2; color: Theme.gold; opacity: 0.8 }
            Row {
                id: tabs
                anchors.centerIn: parent
                spacing: 12
                // The guide keeps this tab out until its step has passed.
                Item {
                    id: guideSkillGate
                    width: 128
                    height: 120
                    PointerArea {
                        id: tabSkill
                        anchors.fill: parent
                        Item {
                            id: tabSkillIcon
                            anchors.fill: parent
                            Sprite {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 6
                                width: 72; height: 72
                                aspect: Sprite.Fit
                                source: "qrc:/art/skill/tab_skill.svg"
                            }
                            RedDot { id: tabSkillAlert; x: 92; y: 4 }
                            Text {
                                property string textKey: "main_tab_skill"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 80
                                text: "功法"
                                color: Theme.goldLight
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.small
                                font.bold: true
                            }
                        }
                    }
                }
                // The guide keeps this tab out until its step has passed.
                Item {
                    id: guideSimGate
                    width: 128
                    height: 120
                    PointerArea {
                        id: tabBuildings
                        anchors.fill: parent
                        Item {
                            id: tabBuildingsIcon
                            anchors.fill: parent
                            Sprite {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 6
                                width: 72; height: 72
                                aspect: Sprite.Fit
                                source: "qrc:/art/building/tab_buildings.svg"
                            }
                            RedDot { id: tabBuildingsAlert; x: 92; y: 4 }
                            Text {
                                property string textKey: "main_tab_buildings"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 80
                                text: "营建"
                                color: Theme.goldLight
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.small
                                font.bold: true
                            }
                        }
                    }
                }
                PointerArea {
                    id: tabBattle
                    width: 128
                    height: 120
                    Item {
                        id: tabBattleIcon
                        anchors.fill: parent
                        Sprite {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 6
                            width: 72; height: 72
                            aspect: Sprite.Fit
                            source: "qrc:/art/main/tab_battle.svg"
                        }
                        Text {
                            property string textKey: "main_tab_battle"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 80
                            text: "历练"
                            color: Theme.goldLight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.small
                            font.bold: true
                        }
                    }
                }
                // The guide keeps this tab out until its step has passed.
                Item {
                    id: guideShopGate
                    width: 128
                    height: 120
                    PointerArea {
                        id: tabStore
                        anchors.fill: parent
                        Item {
                            id: tabStoreIcon
                            anchors.fill: parent
                            Sprite {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 6
                                width: 72; height: 72
                                aspect: Sprite.Fit
                                source: "qrc:/art/main/tab_shop.svg"
                            }
                            RedDot { id: tabStoreAlert; x: 92; y: 4 }
                            Text {
                                property string textKey: "main_tab_store"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 80
                                text: "奇货居"
                                color: Theme.goldLight
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.small
                                font.bold: true
                            }
                        }
                    }
                }
                // The guide keeps this tab out until its step has passed.
                Item {
                    id: guideInventoryGate
                    width: 128
                    height: 120
                    PointerArea {
                        id: tabInventory
                        anchors.fill: parent
                        Item {
                            id: tabInventoryIcon
                            anchors.fill: parent
                            Sprite {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 6
                                width: 72; height: 72
                                aspect: Sprite.Fit
                                source: "qrc:/art/main/tab_inventory.svg"
                            }
                            RedDot { id: tabInventoryAlert; x: 92; y: 4 }
                            Text {
                                property string textKey: "main_tab_inventory"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 80
                                text: "行囊"
                                color: Theme.goldLight
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.small
                                font.bold: true
                            }
                        }
                    }
                }
            }
        }

        // The sub-UIs made on demand from their table (the skin collection and the like).
        Item {
            id: subUIController
            anchors.fill: parent
        }

        // Where reward pop-ups appear when no other place is given.
        Item {
            id: defaultCoinPopPivot
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560
            width: 1; height: 1
        }

        // The short reward pop-ups: an icon and "name+amount" on a strip of ink.
        Item {
            id: rewardPopup
            anchors.fill: parent
            Component {
                id: rewardPopupTemplate
                Item {
                    width: 320
                    height: 64
                    RoundRect {
                        anchors.centerIn: parent
                        width: txt.implicitWidth + 108
                        height: 60
                        corner: 30
                        color: Theme.ink
                        opacity: 0.72
                        border.color: Theme.gold
                        border.width: 1
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        Sprite {
                            id: icon
                            width: 56; height: 56
                            aspect: Sprite.Fit
                            source: "qrc:/art/icons/coin_pouch.svg"
                        }
                        Label {
                            id: txt
                            anchors.verticalCenter: parent.verticalCenter
                            text: ""
                            color: Theme.goldLight
                            fontSize: Theme.body
                            font.bold: true
                            wrapMode: Text.NoWrap
                            style: Text.Outline
                            styleColor: Theme.ink
                        }
                    }
                }
            }
        }
    }
}
