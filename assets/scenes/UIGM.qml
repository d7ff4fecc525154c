import QtQuick
import Moxian.Engine
import Moxian.Kit
import "popups"

// The developer panel: a sheet of GM buttons and, behind three quick taps on the seal, the
// developer page with the maintenance buttons and the command console.
Item {
    id: gm
    width: 700
    height: 1500

    component GmRow: Item {
        property alias inputField: field
        property alias button: action
        property alias placeholder: field.placeholder
        property alias caption: action.text
        property alias placeholderKey: field.placeholderKey
        property alias captionKey: action.textKey
        width: parent.width
        height: Theme.touch + 8
        InputField {
            id: field
            objectName: "input"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 236
        }
        Button {
            id: action
            objectName: "btn"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 220
            implicitWidth: 220
        }
    }

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.7 }
    }

    Panel {
        id: sheet
        x: 30
        y: 260
        width: parent.width - 60
        height: 870
        padding: 32

        // The seal doubles as the page switch.
        PointerArea {
            id: btnSwitcher
            x: 0
            y: 0
            width: 76; height: 76
            RoundRect {
                anchors.centerIn: parent
                width: 64; height: 64; corner: 8
                color: Theme.cinnabar
                border.color: Theme.goldLight
                border.width: 2
                Text {
                    property string textKey: "gm_seal"
                    anchors.centerIn: parent
                    text: "令"
                    color: Theme.paper
                    font.family: Theme.fontFamily
                    font.pixelSize: 38
                    font.bold: true
                }
            }
        }
        Text {
            property string textKey: "gm_title"
            x: 96
            y: 12
            text: "调试面板"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.title
            font.bold: true
        }
        Rectangle { y: 96; width: parent.width; height: 2; color: Theme.gold; opacity: 0.7 }

        Column {
            id: gmRoot
            y: 118
            width: parent.width
            spacing: 14

            GmRow { id: gmSetLevelRow; caption: "设置关卡"; captionKey: "gm_set_level"; placeholderKey: "gm_set_level_hint" }
            GmRow { id: gmSetQuestRow; caption: "设置任务"; captionKey: "gm_set_quest"; placeholderKey: "gm_set_quest_hint" }
            GmRow { id: gmAddItemRow; caption: "添加物品"; captionKey: "gm_add_item"; placeholderKey: "gm_add_item_hint" }
            GmRow { id: gmSetCritRow; caption: "暴击基础"; captionKey: "gm_set_crit"; placeholderKey: "gm_set_crit_hint" }

            Rectangle { width: parent.width; height: 1; color: Theme.gold; opacity: 0.5 }

            Grid {
                width: parent.width
                columns: 3
                columnSpacing: 14
                rowSpacing: 14
                readonly property int cell: (width - 28) / 3
                Button { id: gmSkipAD; width: parent.cell; implicitWidth: parent.cell; style: "ink"; textKey: "gm_skip_ad"; text: "免广告"; fontSize: Theme.small }
                Button { id: gmFinishGuide; width: parent.cell; implicitWidth: parent.cell; style: "ink"; textKey: "gm_finish_guide"; text: "完成引导"; fontSize: Theme.small }
                Button { id: gmAddCoin; width: parent.cell; implicitWidth: parent.cell; textKey: "gm_add_coin"; text: "灵石+1000万"; fontSize: Theme.small }
                Button { id: gmAddCultivationExp; width: parent.cell; implicitWidth: parent.cell; textKey: "gm_add_cultivation_exp"; text: "修为+100万"; fontSize: Theme.small }
                Button { id: gmAddNgToken; width: parent.cell; implicitWidth: parent.cell; textKey: "gm_add_ng_token"; text: "轮回印+10"; fontSize: Theme.small }
                Button { id: gmAddVipToken; width: parent.cell; implicitWidth: parent.cell; textKey: "gm_add_vip_token"; text: "声望+3000"; fontSize: Theme.small }
                Button { id: gmClearAllCurrency; width: parent.cell; implicitWidth: parent.cell; style: "cinnabar"; textKey: "gm_clear_currency"; text: "清空货币"; fontSize: Theme.small }
                Button { id: gmClearVIP; width: parent.cell; implicitWidth: parent.cell; style: "cinnabar"; textKey: "gm_clear_vip"; text: "重置声望"; fontSize: Theme.small }
                Button { id: gmClearAppReview; width: parent.cell; implicitWidth: parent.cell; style: "cinnabar"; textKey: "gm_clear_review"; text: "重置评分"; fontSize: Theme.small }
            }
        }

        Column {
            id: devRoot
            y: 118
            width: parent.width
            spacing: 16
            visible: false

            Text {
                property string textKey: "gm_console"
                text: "命令台"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                font.letterSpacing: 4
            }
            InputField {
                id: cmdInput
                width: parent.width
                placeholderKey: "gm_console_hint"
            }
            Button {
                id: btnExecuteCmd
                anchors.right: parent.right
                width: 240
                textKey: "gm_execute"
                text: "执行"
            }
            Text {
                property string textKey: "gm_console_usage"
                width: parent.width
                wrapMode: Text.WordWrap
                lineHeight: 1.3
                text: "add [目标] [值]　remove skill [值]　clear [目标]　set [目标] [值]　do refreshmerchant"
                color: Theme.inkFaint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                textFormat: Text.PlainText
            }
            Rectangle { width: parent.width; height: 1; color: Theme.gold; opacity: 0.5 }
            Grid {
                width: parent.width
                columns: 2
                columnSpacing: 16
                rowSpacing: 16
                readonly property int cell: (width - 16) / 2
                Button { id: btnDeleteSkills; width: parent.cell; implicitWidth: parent.cell; style: "cinnabar"; textKey: "gm_delete_skills"; text: "清空功法" }
                Button { id: btnDeleteItems; width: parent.cell; implicitWidth: parent.cell; style: "cinnabar"; textKey: "gm_delete_items"; text: "清空背包" }
                Button { id: btnLogDevice; width: parent.cell; implicitWidth: parent.cell; style: "ink"; textKey: "gm_log_device"; text: "记录设备" }
                Button { id: btnLogLocalRev; width: parent.cell; implicitWidth: parent.cell; style: "ink"; textKey: "gm_log_save_revision"; text: "记录存档版本" }
            }
        }
    }

    CloseSeal {
        id: btnClose
        x: sheet.x + sheet.width - 60
        y: sheet.y - 16
    }
}
