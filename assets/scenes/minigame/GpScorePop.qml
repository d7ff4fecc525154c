import QtQuick
import Moxian.Engine
import Moxian.Kit

// A rising score over the duellist.
Item {
    width: 400
    height: 60
    Item {
        id: group
        anchors.fill: parent
        Text {
            id: txt
            anchors.centerIn: parent
            color: Theme.goldLight
            style: Text.Outline
            styleColor: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: 40
            font.bold: true
        }
    }
}
