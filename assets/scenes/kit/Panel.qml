import QtQuick
import Moxian.Kit

// A rice-paper panel with a thin double gold border.
Rectangle {
    id: panel
    default property alias content: body.data
    property int padding: 28
    radius: Theme.radius
    border.color: Theme.gold
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.paper }
        GradientStop { position: 1.0; color: Theme.paperShade }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 7
        radius: Theme.radius - 4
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
