import QtQuick
import Moxian.Engine
import Moxian.Kit

// A rising "+N" of coin over a building: gold numerals with an ink outline beside the coin pouch,
// on an ink plate with a gold rim so the tip reads over the roof it rises from.
Item {
    id: tip
    width: 200
    height: 48

    Sprite {
        anchors.centerIn: parent
        width: tipRow.width + 32
        height: 52
        source: "qrc:/art/building/tip_backing.svg"
    }
    Row {
        id: tipRow
        anchors.centerIn: parent
        spacing: 6
        Sprite {
            width: 40; height: 40
            anchors.verticalCenter: parent.verticalCenter
            aspect: Sprite.Fit
            source: "qrc:/art/icons/coin_pouch.svg"
        }
        Label {
            id: tips
            anchors.verticalCenter: parent.verticalCenter
            text: "+0"
            color: Theme.goldLight
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.NoWrap
            style: Text.Outline
            styleColor: Theme.ink
        }
    }
}
