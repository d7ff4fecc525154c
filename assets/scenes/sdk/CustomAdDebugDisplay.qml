import QtQuick
import Moxian.Engine
import Moxian.Kit

// A simulated custom ad; the code sets its place and size. Only the matrix type has a close mark.
Rectangle {
    id: root
    width: 122
    height: 190
    radius: 8
    color: Theme.paperShade
    border.color: Theme.gold
    border.width: 2

    Label {
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "推荐"
        fontSize: Theme.small
    }

    Rectangle {
        id: closeButton
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        width: 40; height: 40; radius: 20
        color: Theme.inkSoft
        Text {
            anchors.centerIn: parent
            text: "×"
            color: Theme.paper
            font.pixelSize: 28
        }
    }
}
