import QtQuick
import Moxian.Engine
import Moxian.Kit

// A quiet landscape behind the SDK's panels in their pictures.
Item {
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500
    Rectangle { anchors.fill: parent; color: Theme.mist }
    Sprite {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.55
        aspect: Sprite.Crop
        source: "qrc:/art/bg/mountains.svg"
        opacity: 0.85
    }
}
