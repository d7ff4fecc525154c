import QtQuick

// The battle stage of a mock: the four layers of one landscape (896 wide, centred, the sides cut
// by the window), with whatever is placed on it above them.
Item {
    id: stage
    property string scape: "bamboo"
    default property alias content: above.data
    width: 700
    height: 900
    clip: true

    Repeater {
        model: ["sky", "far", "near", "ground"]
        Image {
            x: -98
            width: 896
            height: 900
            sourceSize: Qt.size(896, 900)
            source: "qrc:/art/battle/" + stage.scape + "_" + modelData + ".svg"
        }
    }
    Item {
        id: above
        anchors.fill: parent
    }
}
