import QtQuick
import Moxian.Engine
import Moxian.Kit

// The kit's push button. Styles: "jade" (main action), "cinnabar" (seals, warnings), "ink"
// (secondary), "night" (a dark plate for a caption the code colours, such as a price). The
// engine's Button drives it; "interactable" dims it and stops its taps, "dimmed" only dims it.
// Parts that code reaches by id: "face" (a picture that replaces the drawn face once it has a
// source), "icon" (left of the caption, takes no room while empty), "caption" and "lockMask" (ink
// veil with a gold padlock).
PointerArea {
    id: root
    property alias text: caption.text
    // The text key whose text the screen shows here in the current language; empty: none.
    property string textKey: ""
    property alias iconSource: icon.source
    property alias faceSource: face.source
    property string style: "jade"
    property bool interactable: true
    // The disabled look while the button still takes taps.
    property bool dimmed: false
    property real fontSize: Theme.body
    property real iconSize: 44
    // Moves the caption right to leave room for a picture laid over the left end.
    property real captionOffset: 0
    implicitWidth: Math.max(200, content.implicitWidth + 64)
    implicitHeight: Theme.touch + 8
    width: implicitWidth
    height: implicitHeight
    // A night plate's caption already tells its state by colour, so it dims less and stays legible.
    opacity: interactable && !dimmed ? 1.0 : style === "night" ? 0.8 : 0.5

    readonly property bool pictured: face.source !== ""
    readonly property color tone: style === "cinnabar" ? Theme.cinnabar
                                 : style === "ink" ? Theme.paper
                                 : style === "night" ? Theme.night : Theme.jade
    readonly property color toneLight: style === "cinnabar" ? Theme.cinnabarLight
                                      : style === "ink" ? Theme.paperShade
                                      : style === "night" ? Theme.ink : Theme.jadeLight
    readonly property color textColor: style === "ink" ? Theme.ink : Theme.paper

    RoundRect {
        id: shadow
        anchors.fill: parent
        anchors.topMargin: 5
        corner: height / 2
        color: Qt.darker(root.tone, 1.6)
        visible: !root.pictured
        opacity: 0.55
    }
    RoundRect {
        id: faceRect
        anchors.fill: parent
        anchors.bottomMargin: 5
        corner: height / 2
        border.color: Theme.goldLight
        border.width: 2
        visible: !root.pictured
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.toneLight }
            GradientStop { position: 1.0; color: root.tone }
        }
    }
    Sprite {
        id: face
        anchors.fill: parent
        source: ""
    }
    Row {
        id: content
        anchors.centerIn: faceRect
        anchors.horizontalCenterOffset: root.captionOffset
        spacing: icon.source === "" || caption.text === "" ? 0 : 10
        Sprite {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: source === "" ? 0 : root.iconSize
            height: root.iconSize
            aspect: Sprite.Fit
            source: ""
        }
        Text {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            color: root.textColor
            font.family: Theme.fontFamily
            font.pixelSize: root.fontSize
            font.bold: true
            textFormat: Text.PlainText
        }
    }
    Item {
        id: lockMask
        anchors.fill: parent
        visible: false
        RoundRect {
            anchors.fill: parent
            anchors.bottomMargin: 5
            corner: height / 2
            color: Theme.ink
            opacity: 0.45
        }
        // A cinnabar seal with a gold padlock on the corner, clear of the caption.
        RoundRect {
            id: seal
            x: parent.width - width + 8
            y: -10
            width: 40
            height: 40
            corner: 20
            color: Theme.cinnabar
            border.color: Theme.goldLight
            border.width: 2
            RoundRect {
                x: 13
                y: 7
                width: 14
                height: 16
                corner: 7
                color: "transparent"
                border.color: Theme.goldLight
                border.width: 3
            }
            RoundRect {
                x: 10
                y: 16
                width: 20
                height: 15
                corner: 3
                color: Theme.gold
                border.color: Theme.goldLight
                border.width: 1
                RoundRect {
                    anchors.centerIn: parent
                    width: 4
                    height: 7
                    corner: 2
                    color: Theme.ink
                }
            }
        }
    }
}
