import QtQuick
import Moxian.Engine
import Moxian.Kit

// The cinnabar close seal at a pop-up's corner.
PointerArea {
    width: 76
    height: 76
    RoundRect {
        anchors.centerIn: parent
        width: 56; height: 56; corner: 28
        color: Theme.cinnabar
        border.color: Theme.goldLight
        border.width: 2
        RoundRect { anchors.centerIn: parent; width: 30; height: 5; corner: 2; rotation: 45; color: Theme.paper }
        RoundRect { anchors.centerIn: parent; width: 30; height: 5; corner: 2; rotation: -45; color: Theme.paper }
    }
}
