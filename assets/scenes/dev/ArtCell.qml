import QtQuick
import Moxian.Kit

// One picture of the art sheet with its file name under it. `art` is the path below art/ without
// the extension; `dark` puts white-for-tinting effects on night ink so they can be seen, and
// `backdrop` sets any other ground.
Column {
    id: cell
    property string art
    property int size: 120
    property int boxHeight: size
    property bool dark: false
    property int labelSize: 16
    property color backdrop: dark ? Theme.night : Theme.paperShade
    spacing: 4
    width: size + 12

    RoundRect {
        width: cell.width
        height: cell.boxHeight + 12
        corner: 6
        color: cell.backdrop
        border.color: Theme.goldLight
        border.width: 1
        Image {
            anchors.centerIn: parent
            width: cell.size
            height: cell.boxHeight
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(cell.size * 2, cell.boxHeight * 2)
            source: "qrc:/art/" + cell.art + ".svg"
        }
    }
    Label {
        width: cell.width
        horizontalAlignment: Text.AlignHCenter
        fontSize: cell.labelSize
        color: Theme.inkSoft
        // A break may fall after each underscore, so long names wrap between their words.
        text: cell.art.substring(cell.art.lastIndexOf("/") + 1).replace(/_/g, "_\u200b")
    }
}
