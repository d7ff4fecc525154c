import QtQuick
import Moxian.Engine
import Moxian.Kit

// A short brushed label over the duel: combo, perfect parry, several at once.
Item {
    width: 560
    height: 80
    opacity: 0
    property color tone: Theme.cinnabar
    // Seconds until the label hides by itself; not above 0: it stays until hidden.
    property real autoHideTime: -1
    Text {
        id: info
        anchors.centerIn: parent
        color: parent.tone
        style: Text.Outline
        styleColor: Theme.paper
        font.family: Theme.fontFamily
        font.pixelSize: 54
        font.bold: true
    }
}
