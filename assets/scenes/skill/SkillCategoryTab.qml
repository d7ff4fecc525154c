import QtQuick
import Moxian.Engine
import Moxian.Kit

// A style bookmark of the skill page: a paper tab with the style's name written top to bottom;
// the chosen one sticks out of the bar.
PointerArea {
    id: tab
    // The style, by name.
    property string category: ""
    property alias text: caption.text
    width: 104
    height: 96

    Sprite {
        id: face
        anchors.fill: parent
        source: "qrc:/art/skill/tab_bg.svg"
    }
    Label {
        id: caption
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 6
        text: ""
        color: Theme.ink
        fontSize: Theme.body - 2
        font.bold: true
        wrapMode: Text.NoWrap
    }
}
