import QtQuick
import Moxian.Engine
import Moxian.Kit

// The boss entry of the main screen: the current boss's picture in a cinnabar seal and its name on
// a ribbon. The parts that code reaches are those of the kit's Button: "icon" and "caption".
PointerArea {
    id: seal
    // The current boss's name, which the main screen writes.
    property alias text: caption.text
    width: 156
    height: 170

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 132; height: 132
        aspect: Sprite.Fit
        source: "qrc:/art/main/boss_seal.svg"
    }
    Sprite {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        width: 88; height: 88
        aspect: Sprite.Fit
        source: "qrc:/art/buttons/boss.svg"
    }
    RoundRect {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
        width: Math.max(150, caption.implicitWidth + 20)
        height: 40
        corner: 8
        color: Theme.cinnabar
        border.color: Theme.goldLight
        border.width: 2
    }
    Text {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: 129
        width: Math.min(implicitWidth, seal.width + 40)
        text: ""
        color: Theme.paper
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        font.bold: true
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
