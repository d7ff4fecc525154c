import QtQuick
import Moxian.Engine
import Moxian.Kit

// The skill tab: a rice-paper sheet between the hero line and the tab bar. The three active
// skills on cards across the top; below them the style bookmarks down the left edge, the owned
// skills of the chosen style, and the detail of the selected one.
Item {
    id: page
    width: 700
    height: 1500

    Panel {
        id: sheet
        x: 12; y: 196
        width: parent.width - 24
        height: 1500 - 196 - 136
        padding: 8

        // The three cards share the sheet's width, so a wider window widens them.
        Row {
            id: overviewRow
            x: 4; y: 8
            spacing: 4
            readonly property real cardWidth: Math.floor((sheet.width - 2 * sheet.padding - 8 - 2 * spacing) / 3)
            SkillOverviewCard { id: ovMain; width: overviewRow.cardWidth; typeKey: "skill_overview_main"; typeText: "主修" }
            SkillOverviewCard { id: ovInternal; width: overviewRow.cardWidth; typeKey: "skill_overview_internal"; typeText: "内功" }
            SkillOverviewCard { id: ovExternal; width: overviewRow.cardWidth; typeKey: "skill_overview_external"; typeText: "外功" }
        }
        Rectangle { x: 0; y: 238; width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }

        // The style bookmarks, fists first since every hero starts with them.
        Column {
            x: 26; y: 256
            spacing: 8
            Item {
                width: 104; height: 96
                SkillCategoryTab { id: categoryTab0; category: "Fist" }
                RedDot { id: categoryAlert0; anchors.right: parent.right; anchors.top: parent.top }
            }
            Item {
                width: 104; height: 96
                SkillCategoryTab { id: categoryTab1; category: "Sword" }
                RedDot { id: categoryAlert1; anchors.right: parent.right; anchors.top: parent.top }
            }
            Item {
                width: 104; height: 96
                SkillCategoryTab { id: categoryTab2; category: "Spell" }
                RedDot { id: categoryAlert2; anchors.right: parent.right; anchors.top: parent.top }
            }
            Item {
                width: 104; height: 96
                SkillCategoryTab { id: categoryTab3; category: "InternalArt" }
                RedDot { id: categoryAlert3; anchors.right: parent.right; anchors.top: parent.top }
            }
            Item {
                width: 104; height: 96
                SkillCategoryTab { id: categoryTab4; category: "ExternalArt" }
                RedDot { id: categoryAlert4; anchors.right: parent.right; anchors.top: parent.top }
            }
        }
        Button {
            id: btnPosterShare
            visible: false
            x: 8
            y: parent.height - 88
            width: 128
            style: "ink"
            fontSize: Theme.small
            textKey: "skill_share"
            text: "晒功法"
        }

        Flickable {
            id: listScroll
            x: 134; y: 252
            width: 198
            height: parent.height - 252 - 8
            clip: true
            contentWidth: width
            contentHeight: listRoot.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            Column {
                id: listRoot
                width: listScroll.width
            }
        }
        Item {
            id: detailsRoot
            x: 340; y: 252
            width: parent.width - 340
            height: parent.height - 252 - 8
            Rectangle { x: -4; y: 4; width: 2; height: parent.height - 12; color: Theme.gold; opacity: 0.4 }
            SkillDetail { id: detailCard; anchors.fill: parent }
        }
        Text {
            id: emptyLabel
            property string textKey: "skill_empty"
            x: 136; y: 520
            width: parent.width - 152
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "尚未习得此类功法，可从秘籍中研习"
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
        Item {
            id: skillPool
            visible: false
            Component { id: skillRowTemplate; SkillNameRow {} }
        }
    }
}
