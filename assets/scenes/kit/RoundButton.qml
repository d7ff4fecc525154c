import QtQuick
import Moxian.Engine
import Moxian.Kit

// A round button for the side rows of the main screen: a rice-paper disc in a gold ring with a
// picture, and a short caption on an ink ribbon below it. The engine's Button drives it; the
// parts that code reaches by id are those of the kit's Button: "icon", "caption", "lockMask".
PointerArea {
    id: root
    property alias text: caption.text
    // The text key whose text the screen shows here in the current language; empty: none.
    property string textKey: ""
    property alias iconSource: icon.source
    property real size: 96
    property bool interactable: true
    // The disabled look while the button still takes taps.
    property bool dimmed: false
    property color ring: Theme.gold
    width: size + 8
    height: size + (caption.text === "" ? 8 : 30)
    opacity: interactable && !dimmed ? 1.0 : 0.5

    RoundRect {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size
        corner: width / 2
        border.color: root.ring
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.paper }
            GradientStop { position: 1.0; color: Theme.paperDeep }
        }
        RoundRect {
            anchors.fill: parent
            anchors.margins: 6
            corner: width / 2
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 1
            opacity: 0.8
        }
        Sprite {
            id: icon
            anchors.centerIn: parent
            width: root.size * 0.74
            height: root.size * 0.74
            aspect: Sprite.Fit
            source: ""
        }
    }
    RoundRect {
        id: ribbon
        visible: caption.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: disc.bottom
        anchors.verticalCenterOffset: 2
        width: Math.max(root.size * 0.9, caption.implicitWidth + 16)
        height: 30
        corner: 6
        color: Theme.ink
        opacity: 0.82
        border.color: Theme.gold
        border.width: 1
    }
    Text {
        id: caption
        anchors.centerIn: ribbon
        color: Theme.paper
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        font.bold: true
        textFormat: Text.PlainText
    }
    Item {
        id: lockMask
        anchors.fill: disc
        visible: false
        RoundRect {
            anchors.fill: parent
            corner: width / 2
            color: Theme.ink
            opacity: 0.5
        }
        RoundRect {
            x: parent.width - width + 4
            y: -4
            width: 36
            height: 36
            corner: 18
            color: Theme.cinnabar
            border.color: Theme.goldLight
            border.width: 2
            RoundRect {
                x: 12; y: 6
                width: 12; height: 14
                corner: 6
                color: "transparent"
                border.color: Theme.goldLight
                border.width: 3
            }
            RoundRect {
                x: 9; y: 14
                width: 18; height: 14
                corner: 3
                color: Theme.gold
            }
        }
    }
}
