import QtQuick
import Moxian.Engine

// A splash of ink that bursts, spreads and bleeds into the paper, frame by frame.
Sprite {
    width: 220
    height: 220
    property list<string> frames: [
        "qrc:/art/vfx/ink_splash_0.svg", "qrc:/art/vfx/ink_splash_1.svg",
        "qrc:/art/vfx/ink_splash_2.svg", "qrc:/art/vfx/ink_splash_3.svg"
    ]
    property real fps: 12
    property bool loop: false
    source: frames[0]
}
