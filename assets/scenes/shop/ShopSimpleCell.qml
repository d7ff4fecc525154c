import QtQuick
import Moxian.Engine
import Moxian.Kit

// One item of the upgrade preview: its picture on a wash of its colour and its name below.
Item {
    width: 150
    height: 170
    PointerArea { id: btn; anchors.fill: parent }
    Sprite {
        id: iconBg
        anchors.horizontalCenter: parent.horizontalCenter
        width: 110; height: 110
        source: "qrc:/art/vfx/ink_dot.svg"
        opacity: 0.8
    }
    Sprite {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 90; height: 90
        aspect: Sprite.Fit
        source: ""
    }
    Label {
        id: nameTxt
        anchors.horizontalCenter: parent.horizontalCenter
        y: 118
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: ""
        fontSize: 20
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
