import QtQuick
import Moxian.Engine
import Moxian.Kit

// One building in the overview: its name and level over a gold rule, then by state either its
// production with the upgrade and enter buttons, the "open" button, or the lock.
Item {
    id: row
    width: 300
    height: 196

    RoundRect {
        anchors.fill: parent
        corner: 12
        color: Theme.paperShade
        border.color: Theme.gold
        border.width: 1
    }
    Label {
        id: assetName
        x: 16; y: 10
        width: 180
        text: "???"
        color: Theme.ink
        fontSize: Theme.body
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Label {
        id: assetLevel
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 14
        text: ""
        color: Theme.cinnabar
        fontSize: Theme.small
        font.bold: true
        wrapMode: Text.NoWrap
    }
    Rectangle { x: 12; y: 52; width: parent.width - 24; height: 1; color: Theme.gold; opacity: 0.6 }

    Item {
        id: workingRoot
        x: 0; y: 56
        width: parent.width
        height: 140
        visible: false
        Label {
            id: production
            x: 16; y: 2
            width: parent.width - 32
            text: ""
            color: Theme.inkSoft
            fontSize: Theme.small
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            id: upgradeBonus
            x: 16; y: 32
            width: parent.width - 32
            text: ""
            color: Theme.inkSoft
            fontSize: Theme.small
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Button {
            id: btnUpgrade
            x: 12; y: 64
            width: 134
            height: 72
            textKey: "sim_upgrade"
            text: "扩建"
            fontSize: Theme.small + 2
            RedDot {
                id: upgradeAlert
                anchors.right: parent.right
                anchors.top: parent.top
            }
        }
        Button {
            id: btnEnter
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 64
            width: 134
            height: 72
            style: "ink"
            textKey: "sim_enter"
            text: "进入"
            fontSize: Theme.small + 2
            RedDot {
                id: enterAlert
                anchors.right: parent.right
                anchors.top: parent.top
            }
        }
    }
    Item {
        id: readyRoot
        x: 0; y: 56
        width: parent.width
        height: 140
        visible: false
        Text {
            property string textKey: "sim_ready"
            x: 16; y: 4
            text: "可开张"
            color: Theme.jadeDeep
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Button {
            id: btnOpen
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            width: 220
            height: 72
            textKey: "sim_open"
            text: "开张"
            RedDot {
                id: openAlert
                anchors.right: parent.right
                anchors.top: parent.top
            }
        }
    }
    Item {
        id: lockingRoot
        x: 0; y: 56
        width: parent.width
        height: 140
        visible: false
        RoundRect {
            anchors.centerIn: parent
            width: 64; height: 64; corner: 12
            color: Theme.inkFaint
            border.color: Theme.gold
            border.width: 2
            RoundRect { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 26; height: 24; corner: 13; color: "transparent"; border.color: Theme.paper; border.width: 5 }
            RoundRect { anchors.horizontalCenter: parent.horizontalCenter; y: 26; width: 38; height: 28; corner: 5; color: Theme.paper }
        }
        Text {
            property string textKey: "sim_locked"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            text: "尚未解锁"
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
    }
}
