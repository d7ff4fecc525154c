import QtQuick
import Moxian.Engine
import Moxian.Kit

// After a boss falls: who was defeated and what waits on the road ahead. Only its button goes on.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: blocker
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 580
        height: 560
        padding: 34

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -4
            width: 120; height: 120
            aspect: Sprite.Fit
            source: "qrc:/art/ui/road_ahead_seal.svg"
        }
        Label {
            id: defeated
            y: 130
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            color: Theme.cinnabar
            fontSize: Theme.heading - 4
            font.bold: true
        }
        Rectangle { y: 196; width: parent.width; height: 2; color: Theme.gold; opacity: 0.6 }
        Label {
            id: story
            y: 220
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            color: Theme.ink
            fontSize: Theme.body - 2
            lineHeight: 1.2
        }
        Button {
            id: btnNext
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            text: "继续前行"
            textKey: "boss_next_go"
        }
    }
}
