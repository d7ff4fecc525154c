import QtQuick
import Moxian.Kit

// A section heading of the art sheet: a small cinnabar seal and the title in ink.
Row {
    property alias text: title.text
    spacing: 12
    RoundRect {
        width: 14
        height: 30
        corner: 3
        color: Theme.cinnabar
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: title
        fontSize: Theme.heading
        font.bold: true
    }
}
