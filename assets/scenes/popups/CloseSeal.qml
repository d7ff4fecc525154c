import QtQuick
import Moxian.Engine
import Moxian.Kit

// The cinnabar close seal at a pop-up's corner.
PointerArea {
    width: 76
    height: 76
    Rectangle {
        anchors.centerIn: parent
        width: 56; height: 56; radius: visible ? 28 : 0
        color: Theme.cinnabar
        border.color: Theme.goldLight
        border.width: 2
        Rectangle { anchors.centerIn: parent; width: 30; height: 5; radius: visible ? 2 : 0; rotation: 45; color: Theme.paper }
        Rectangle { anchors.centerIn: parent; width: 30; height: 5; radius: visible ? 2 : 0; rotation: -45; color: Theme.paper }
    }
}
