import QtQuick
import Moxian.Engine
import Moxian.Kit

// One premium stat of a milestone: its icon, name and bonus, and a jade tick once granted.
Item {
    id: line
    width: 250
    height: 44
    Sprite {
        id: icon
        width: 36; height: 36
        anchors.verticalCenter: parent.verticalCenter
        aspect: Sprite.Fit
        source: "qrc:/art/icons/stat_attack.svg"
    }
    Label {
        id: sname
        x: 44
        anchors.verticalCenter: parent.verticalCenter
        text: ""
        fontSize: Theme.small
        color: Theme.inkSoft
        wrapMode: Text.NoWrap
    }
    Label {
        id: svalue
        x: 44 + sname.implicitWidth + 8
        anchors.verticalCenter: parent.verticalCenter
        text: "+6"
        fontSize: Theme.small
        color: Theme.jadeDeep
        font.bold: true
        wrapMode: Text.NoWrap
    }
    Sprite {
        id: tick
        x: svalue.x + svalue.implicitWidth + 6
        anchors.verticalCenter: parent.verticalCenter
        width: 30; height: 30
        source: "qrc:/art/cultivation/tick.svg"
    }
}
