import QtQuick
import Moxian.Engine
import Moxian.Kit

// A rising score under the head-up strip.
Item {
    width: 400
    height: 60
    // The factor's colour and size from each threshold up: pale gold, then jade, then cinnabar as
    // the factor climbs.
    property var bonusFactorConfigs: [
        { threshold: 1.2, color: { r: 0.93, g: 0.78, b: 0.36, a: 1 }, size: 34 },
        { threshold: 1.75, color: { r: 0.36, g: 0.78, b: 0.6, a: 1 }, size: 38 },
        { threshold: 2.5, color: { r: 0.86, g: 0.24, b: 0.16, a: 1 }, size: 44 }
    ]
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
