import QtQuick
import Moxian.Engine

// Wind-swept brush streaks down both edges of the screen while the top-speed buff runs, in pale
// jade; the middle stays clear for the fight.
Sprite {
    width: 700
    height: 1500
    property list<string> frames: ["qrc:/art/vfx/screen_stroke.svg"]
    property real fps: 1
    property bool loop: true
    color: "#d9f0e4"
    opacity: 0.85
    source: frames[0]
}
