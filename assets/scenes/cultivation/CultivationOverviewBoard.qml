import QtQuick
import Moxian.Engine
import Moxian.Kit

// The milestone board over the cultivation screen: one row per milestone, and below them the
// power unlocked so far against the power of the current step.
PointerArea {
    id: board
    width: 700
    height: 1500

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50
        width: 660
        height: 1400
        padding: 30

        Text {
            property string textKey: "cv_overview_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "境界总览"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Text {
            property string textKey: "cv_overview_hint"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            width: 600
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "关卡愈深，所悟愈多。\n领悟可得本层战力之分成，秘传另赠属性。"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Column {
            id: milestoneList
            y: 130
            spacing: 10
        }
        Item {
            id: milestonePoolRoot
            visible: false
            Component { id: milestoneRow; CultivationMilestoneRow {} }
        }
        Rectangle {
            y: 1200
            width: 600
            height: 2
            color: Theme.gold
            opacity: 0.6
        }
        Label {
            id: currentPower
            y: 1216
            text: ""
            fontSize: Theme.body
            wrapMode: Text.NoWrap
        }
        Label {
            id: totalPower
            anchors.right: parent.right
            y: 1216
            text: ""
            fontSize: Theme.body
            wrapMode: Text.NoWrap
        }
        Button {
            id: btnBoardBack
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1266
            style: "ink"
            textKey: "cv_back"
            text: "返回"
        }
    }
}
