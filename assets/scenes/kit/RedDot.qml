import QtQuick
import Moxian.Kit

// A badge: a small cinnabar seal dot with a thin gold rim and a soft highlight. AlertViewUI shows
// and hides "root"; it starts hidden. It takes no presses, so the control under it keeps its
// whole touch target.
Item {
    id: badge
    property real size: 26
    width: size
    height: size

    RoundRect {
        id: root
        anchors.fill: parent
        corner: width / 2
        visible: false
        color: Theme.cinnabar
        border.color: Theme.goldLight
        border.width: 2

        RoundRect {
            id: icon
            x: parent.width * 0.24
            y: parent.height * 0.2
            width: parent.width * 0.3
            height: parent.height * 0.22
            corner: height / 2
            color: Theme.cinnabarLight
            opacity: 0.8
        }
    }
}
