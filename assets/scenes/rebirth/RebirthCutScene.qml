import QtQuick
import Moxian.Engine
import Moxian.Kit

// The scene over a rebirth: night falls over the peaks, lightning splits it, the wheel of lives
// turns, and the two lines of the story rise; then it all fades back into the new life.
Item {
    id: cutScene
    width: 700
    height: 1500
    property real beginAnimTime: 2.5
    property real completeAnimTime: 1.5

    PointerArea { anchors.fill: parent }
    Item {
        id: anim
        anchors.fill: parent

        Item {
            id: veil
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#0e1215" }
                    GradientStop { position: 0.6; color: "#1d2224" }
                    GradientStop { position: 1.0; color: "#2f3836" }
                }
            }
            Sprite {
                y: 900
                width: parent.width; height: 600
                aspect: Sprite.Stretch
                opacity: 0.35
                source: "qrc:/art/relic/peaks.svg"
            }
        }
        Sprite {
            id: wheel
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            width: 520; height: 520
            aspect: Sprite.Fit
            source: "qrc:/art/relic/bagua.svg"
        }
        Item {
            id: flash
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: "#e8f0ff"; opacity: 0.35 }
            Sprite {
                x: 380; y: 0
                width: 220; height: 900
                aspect: Sprite.Fit
                source: "qrc:/art/relic/lightning.svg"
            }
        }
        Column {
            id: stories
            anchors.horizontalCenter: parent.horizontalCenter
            y: 960
            width: 620
            spacing: 24
            Label {
                id: story1
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.paper
                fontSize: Theme.heading
                text: ""
            }
            Label {
                id: story2
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.goldLight
                fontSize: Theme.title
                font.bold: true
                text: ""
            }
            Label {
                id: story3
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.paperShade
                fontSize: Theme.body
                text: ""
            }
        }
    }
}
