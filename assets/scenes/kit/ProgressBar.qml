import QtQuick
import Moxian.Kit

// A progress bar in a gold frame; value is 0..1.
RoundRect {
    id: root
    property real value: 0
    property color fill: Theme.jade
    implicitWidth: 420
    implicitHeight: 28
    width: implicitWidth
    height: implicitHeight
    corner: height / 2
    color: Theme.paperDeep
    border.color: Theme.gold
    border.width: 2
    RoundRect {
        x: 3
        y: 3
        height: parent.height - 6
        width: Math.max(height, (parent.width - 6) * Math.min(1, Math.max(0, root.value)))
        visible: root.value > 0
        corner: height / 2
        color: root.fill
    }
}
