import QtQuick
import Moxian.Engine
import Moxian.Kit

// A quiet landscape behind the SDK's panels in their pictures: the mountains down to the ground in
// the lower half, their sky fading into the mist above, so no edge runs across the page.
Item {
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500
    Rectangle { anchors.fill: parent; color: Theme.mist }
    Item {
        id: hills
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.7
        clip: true
        opacity: 0.85
        // The ground stays whole; the sky is what the mist above takes over.
        Landscape { skyShare: 1 }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        y: hills.y
        height: hills.height * 0.25
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.mist }
            GradientStop { position: 1.0; color: Qt.rgba(Theme.mist.r, Theme.mist.g, Theme.mist.b, 0) }
        }
    }
}
