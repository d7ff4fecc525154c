import QtQuick
import Moxian.Engine
import Moxian.Kit

// A horizontal slider: an ink groove, a jade fill and a jade bead. value is 0..1.
PointerArea {
    id: root
    property real value: 0
    implicitWidth: 420
    implicitHeight: Theme.touch
    width: implicitWidth
    height: implicitHeight

    RoundRect {
        id: groove
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 12
        corner: 6
        color: Theme.paperDeep
        border.color: Theme.gold
        border.width: 1
    }
    RoundRect {
        anchors.left: groove.left
        anchors.verticalCenter: groove.verticalCenter
        width: Math.max(groove.height, groove.width * root.value)
        height: groove.height
        corner: 6
        color: Theme.jade
    }
    RoundRect {
        id: bead
        width: 44
        height: 44
        corner: 22
        x: (root.width - width) * root.value
        anchors.verticalCenter: parent.verticalCenter
        border.color: Theme.goldLight
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.jadeLight }
            GradientStop { position: 1.0; color: Theme.jadeDeep }
        }
    }
}
