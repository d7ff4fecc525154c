import QtQuick
import Moxian.Engine
import Moxian.Kit

// A rice-paper panel with a thin double gold border. It takes the presses that land on it, so
// nothing under a panel is touched through it.
PointerArea {
    id: panel
    default property alias content: body.data
    property int padding: 28
    property real radius: Theme.radius
    RoundRect {
        id: paper
        anchors.fill: parent
        corner: panel.radius
        border.color: Theme.gold
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.paper }
            GradientStop { position: 1.0; color: Theme.paperShade }
        }
    }
    RoundRect {
        anchors.fill: parent
        anchors.margins: 7
        corner: Theme.radius - 4
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 1
        opacity: 0.8
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: panel.padding
    }
}
