import QtQuick
import Moxian.Engine
import Moxian.Kit

// One item of the upgrade preview: its picture on a wash of its colour and its name below.
Item {
    width: 170
    height: 172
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
        // Coloured names are rich text, which cannot elide: a long one takes a second line.
        fontSize: 18
        lineHeight: 0.9
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
}
