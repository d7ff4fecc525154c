import QtQuick
import Moxian.Engine
import Moxian.Kit

// One row of the skill list: a paper strip tinted when selected, the skill's name in its
// quality colour, a jade seal while the skill is active, and the badge of a new skill.
Item {
    id: row
    width: 196
    height: 84

    PointerArea { id: btn; anchors.fill: parent }
    Sprite {
        id: bg
        anchors.fill: parent
        anchors.margins: 4
        source: "qrc:/art/skill/row_bg.svg"
    }
    Label {
        id: nameTxt
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -8
        width: parent.width - 32
        text: ""
        fontSize: Theme.body - 2
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Item {
        id: equipLabel
        x: 16; y: 50
        width: equipTxt.implicitWidth + 14
        height: 24
        RoundRect { anchors.fill: parent; corner: 6; color: Theme.jade; border.color: Theme.goldLight; border.width: 1 }
        Label {
            id: equipTxt
            anchors.centerIn: parent
            text: ""
            color: Theme.paper
            fontSize: 16
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    RedDot {
        id: newAlert
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
    }
}
