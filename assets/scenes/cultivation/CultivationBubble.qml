import QtQuick
import Moxian.Engine
import Moxian.Kit

// A drifting orb of gathered qi. The screen's code places it within the offsets below, breathes
// its scale and glow, and pops it for each gain.
Item {
    id: bubble
    width: 1; height: 1
    property real respawnTimeMin: 1.2
    property real respawnTimeMax: 2.6
    property real offsetXMin: -230
    property real offsetXMax: 230
    property real offsetYMin: -230
    property real offsetYMax: 230
    property real scalerTimeMin: 1.4
    property real scalerTimeMax: 2.4
    property real breathTimeMin: 0.9
    property real breathTimeMax: 1.8
    property real minScale: 0.8
    property real maxScale: 1.25
    property real minAlpha: 0.35
    property real maxAlpha: 1.0

    Item {
        id: transRoot
        anchors.centerIn: parent
        width: 64; height: 64
        Sprite {
            id: icon
            anchors.fill: parent
            aspect: Sprite.Fit
            source: "qrc:/art/cultivation/qi_bubble.svg"
        }
    }
}
