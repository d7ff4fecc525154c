import QtQuick
import Moxian.Engine

// A glyph bullet: an ink orb trailing its wake, with the rune to draw printed on it. The body
// turns to face its flight; the glyph stays upright so it reads at a glance.
Item {
    id: bullet
    width: 110
    height: 110

    // Designer values: the directions a deflected bullet may fly off in, its speed, spin and life.
    property point deflectRange: Qt.point(20, 160)
    property real deflectSpeed: 15
    property real deflectRot: 1440
    property real deflectDuration: 0.5

    Sprite {
        id: modelTrans
        anchors.centerIn: parent
        width: 120
        height: 120
        source: "qrc:/art/minigame/bullet_body.svg"
    }
    Sprite {
        id: glyphTrans
        anchors.centerIn: parent
        width: 64
        height: 64
    }
}
