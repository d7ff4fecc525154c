import QtQuick
import Moxian.Engine
import Moxian.Kit

// The SDK's loading overlay: a shade that takes every touch, and a small rice-paper plate with a
// turning ink ring and a line of text, while the player waits for something the SDK prepares.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    Rectangle {
        anchors.fill: parent
        // The shade's alpha sits in its colour: a node's own opacity belongs to its fades.
        color: Qt.rgba(0.114, 0.133, 0.141, 0.6)
    }

    PointerArea {
        anchors.fill: parent
    }

    RoundRect {
        id: plate
        anchors.centerIn: parent
        width: 300
        height: 280
        corner: Theme.radius
        color: Theme.paper
        border.color: Theme.gold
        border.width: 2

        RoundRect {
            anchors.fill: parent
            anchors.margins: 8
            corner: Theme.radius - 4
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 1
        }

        Sprite {
            id: spinner
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 128
            height: 128
            source: "qrc:/art/ui/ink_spinner.svg"
        }

        Text {
            id: message
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            property string textKey: "sdk_loading"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
    }
}
