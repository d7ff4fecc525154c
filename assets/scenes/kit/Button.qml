import QtQuick
import Moxian.Engine
import Moxian.Kit

// The kit's push button. Styles: "jade" (main action), "cinnabar" (seals, warnings), "ink"
// (secondary). The engine's Button drives it; "interactable" dims it.
PointerArea {
    id: root
    property alias text: caption.text
    property string style: "jade"
    property bool interactable: true
    property real fontSize: Theme.body
    // Moves the caption right to leave room for an icon at the left.
    property real captionOffset: 0
    implicitWidth: Math.max(200, caption.implicitWidth + 64)
    implicitHeight: Theme.touch + 8
    width: implicitWidth
    height: implicitHeight
    opacity: interactable ? 1.0 : 0.5

    readonly property color face: style === "cinnabar" ? Theme.cinnabar
                                 : style === "ink" ? Theme.paper : Theme.jade
    readonly property color faceLight: style === "cinnabar" ? Theme.cinnabarLight
                                      : style === "ink" ? Theme.paperShade : Theme.jadeLight
    readonly property color textColor: style === "ink" ? Theme.ink : Theme.paper

    Rectangle {
        id: shadow
        anchors.fill: parent
        anchors.topMargin: 5
        radius: height / 2
        color: Qt.darker(root.face, 1.6)
        opacity: 0.55
    }
    Rectangle {
        id: faceRect
        anchors.fill: parent
        anchors.bottomMargin: 5
        radius: height / 2
        border.color: Theme.goldLight
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.faceLight }
            GradientStop { position: 1.0; color: root.face }
        }
    }
    Text {
        id: caption
        anchors.centerIn: faceRect
        anchors.horizontalCenterOffset: root.captionOffset
        color: root.textColor
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        font.bold: true
        textFormat: Text.PlainText
    }
}
