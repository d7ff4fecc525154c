import QtQuick
import Moxian.Kit

// The bottom tab bar of a mock: the five tabs on night ink, the active one raised on jade.
Rectangle {
    id: bar
    property int active: 2
    y: 1376
    width: 700
    height: 124
    color: Theme.night

    component Tab: Column {
        property string icon
        property alias label: tabLabel.text
        property bool chosen: false
        width: 140
        spacing: 0
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: chosen ? 84 : 68
            height: width
            sourceSize: Qt.size(192, 192)
            source: "qrc:/art/main/" + icon + ".svg"
        }
        Label {
            id: tabLabel
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.small
            color: chosen ? Theme.goldLight : Theme.paperShade
        }
    }

    Rectangle { width: 700; height: 2; color: Theme.gold }
    RoundRect {
        x: bar.active * 140
        y: 6
        width: 140
        height: 112
        corner: Theme.radius
        color: Theme.jadeDeep
        border.color: Theme.goldLight
    }
    Row {
        y: 6
        Tab { icon: "tab_skills"; label: "技能"; chosen: bar.active === 0 }
        Tab { icon: "tab_buildings"; label: "建筑"; chosen: bar.active === 1 }
        Tab { icon: "tab_battle"; label: "战斗"; chosen: bar.active === 2 }
        Tab { icon: "tab_shop"; label: "商店"; chosen: bar.active === 3 }
        Tab { icon: "tab_inventory"; label: "背包"; chosen: bar.active === 4 }
    }
}
