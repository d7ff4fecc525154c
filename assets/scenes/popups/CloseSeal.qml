import QtQuick
import Moxian.Engine
import Moxian.Kit

// The cinnabar close seal at a pop-up's corner.
PointerArea {
    width: 76
    height: 76
    Rectangle {
        anchors.centerIn: parent
        width: 56; height: 56; radius: 28
        color: Theme.cinnabar
        border.color: Theme.goldLight
        border.width: 2
        Rectangle { anchors.centerIn: parent; width: 30; height: 5; radius: 2; rotation: 45; color: Theme.paper }
        Rectangle { anchors.centerIn: parent; width: 30; height: 5; radius: 2; rotation: -45; color: Theme.paper }
    }
}
