import QtQuick
import Moxian.Engine
import Moxian.Kit

// One rung of the ladder: a jade tablet tinted in its realm's colour with the realm and the
// stage, a seal when a later life opens it, and the spreading ring of the current step.
Item {
    id: label
    width: 170
    height: 190

    Item {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 150; height: 150
        Sprite {
            anchors.fill: parent
            source: "qrc:/art/cultivation/step_ring.svg"
        }
    }
    Item {
        id: root
        anchors.fill: parent
        Sprite {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 150; height: 150
            aspect: Sprite.Fit
            source: "qrc:/art/cultivation/step_frame.svg"
        }
        Sprite {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            width: 64; height: 64
            aspect: Sprite.Fit
            source: "qrc:/art/cultivation/realm_1.svg"
        }
        Label {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            text: ""
            color: Theme.paper
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.NoWrap
        }
        // The stage sits on an ink strip, so that the spreading ring passes behind it and never
        // through its text.
        RoundRect {
            id: stagePlate
            visible: stage.text !== ""
            anchors.centerIn: stageRow
            width: stageRow.width + 16
            height: stageRow.height + 4
            corner: height / 2
            color: Theme.ink
            opacity: 0.72
        }
        Row {
            id: stageRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 158
            spacing: 6
            Label {
                id: stage
                text: ""
                color: Theme.paper
                fontSize: Theme.small
                wrapMode: Text.NoWrap
            }
            Label {
                id: order
                text: ""
                color: Theme.goldLight
                fontSize: Theme.small
                wrapMode: Text.NoWrap
            }
        }
        RoundRect {
            anchors.right: parent.right
            y: 0
            width: limit.implicitWidth + 14
            height: 32
            corner: 6
            color: Theme.cinnabar
            visible: limit.visible
            rotation: 8
        }
        Label {
            id: limit
            anchors.right: parent.right
            anchors.rightMargin: 7
            y: 2
            text: ""
            color: Theme.paper
            fontSize: 20
            wrapMode: Text.NoWrap
            rotation: 8
        }
    }
}
