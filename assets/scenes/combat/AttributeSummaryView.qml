import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../talent"

// The hero's attributes: the portrait in its gold frame, the combat power in cinnabar, and the
// stats in two columns on rice paper. A touch outside the panel closes it.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 620
        height: 800
        padding: 30

        Text {
            property string textKey: "attr_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "修行根骨"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }

        Item {
            id: portrait
            y: 70
            width: 200
            height: 200
            Sprite {
                anchors.fill: parent
                anchors.margins: 14
                aspect: Sprite.Fit
                source: "qrc:/art/skin/portrait_backdrop.svg"
            }
            // The worn skin's portrait.
            Item {
                id: portraitDisplay
                anchors.fill: parent
                anchors.margins: 14
            }
            Sprite {
                anchors.fill: parent
                aspect: Sprite.Fit
                source: "qrc:/art/buttons/avatar_frame.svg"
            }
        }
        Column {
            x: 224
            y: 130
            width: parent.width - 224 - 134
            spacing: 10
            Label {
                id: totalPowerValue
                width: parent.width
                text: ""
                color: Theme.cinnabar
                fontSize: Theme.title - 4
                font.bold: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Rectangle { width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }
        }

        // The run's talent, or the way to choose it for a reborn hero who has none.
        Item {
            id: talentSlot
            anchors.right: parent.right
            y: 54
            width: 120
            height: 220
            Text {
                property string textKey: "talent_card_title"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "此世天赋"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }
            TalentCard {
                id: currentTalent
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                width: 118
                height: 170
                nameSize: Theme.small
            }
            RoundButton {
                id: btnReselectTalent
                anchors.horizontalCenter: parent.horizontalCenter
                y: 46
                size: 96
                ring: Theme.cinnabar
                textKey: "talent_reselect"
                text: "择取天赋"
                iconSource: "qrc:/art/talent/rarity_hidden.svg"
            }
        }

        Grid {
            id: stats
            y: 300
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: 16
            rowSpacing: 14
            StatRow { stat: "HP" }
            StatRow { stat: "MP" }
            StatRow { stat: "Attack" }
            StatRow { stat: "Defense" }
            StatRow { stat: "InternalPower" }
            StatRow { stat: "BodyPower" }
            StatRow { stat: "Heart" }
            StatRow { stat: "Agility" }
            StatRow { stat: "Insight" }
            StatRow { stat: "Luck" }
        }

        Button {
            id: btnPosterShare
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260
            style: "ink"
            text: "分享"
            textKey: "attr_share"
        }
    }

    PointerArea {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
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
