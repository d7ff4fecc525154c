import QtQuick
import Moxian.Engine
import Moxian.Kit

// One information row of a test panel: its title on the left, its content beside it.
Item {
    // Whether the content starts at the upper left rather than the middle of the row.
    property bool topLeft: false
    width: 668
    height: 74
    RoundRect {
        anchors.fill: parent
        anchors.margins: 3
        corner: Theme.radius
        color: "#fbf7ee"
        border.color: Theme.goldLight
        border.width: 1
    }
    Text {
        id: rowTitle
        objectName: "rowTitle"
        x: 16
        width: 196
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        font.bold: true
    }
    Text {
        id: contentText
        objectName: "contentText"
        x: 220
        y: topLeft ? 8 : 0
        width: parent.width - 236
        height: parent.height - y
        verticalAlignment: topLeft ? Text.AlignTop : Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 3
        elide: Text.ElideRight
        color: Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: 19
    }
}
