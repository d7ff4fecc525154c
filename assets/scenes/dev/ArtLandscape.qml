import QtQuick
import Moxian.Kit

// One battle landscape with its four parallax layers drawn over one another, as the stage shows
// them; `name` is the layer prefix under art/battle/.
Column {
    id: scape
    property string name
    property string title
    property int size: 300
    spacing: 4

    RoundRect {
        width: scape.size + 8
        height: scape.size + 8
        color: Theme.gold
        corner: 4
        Item {
            x: 4
            y: 4
            width: scape.size
            height: scape.size
            clip: true
            Repeater {
                model: ["sky", "far", "near", "ground"]
                Image {
                    anchors.fill: parent
                    sourceSize: Qt.size(scape.size * 2, scape.size * 2)
                    source: "qrc:/art/battle/" + scape.name + "_" + modelData + ".svg"
                }
            }
        }
    }
    Label {
        width: scape.size + 8
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.small
        text: scape.title + "  " + scape.name + "_*"
    }
}
