import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// One line of the run record: its title, its value and, when the designer rates it, a star in
// the colour of the best threshold it meets (thresholds worst first).
Item {
    id: line
    width: 560
    height: 96
    property string titleText: ""
    property string titleKey: ""
    property bool isSmallerBetter: false
    property var thresholds: []
    property var colors: []

    RoundRect {
        anchors.fill: parent
        anchors.bottomMargin: 8
        corner: 10
        color: Theme.paperShade
        border.color: Theme.paperDeep
        border.width: 1
    }
    Label {
        id: title
        property string textKey: line.titleKey
        x: 20
        width: 200; height: 88
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        color: Theme.inkSoft
        fontSize: Theme.body - 2
        text: line.titleText
    }
    Label {
        id: value
        x: 220
        width: 270; height: 88
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        color: Theme.ink
        fontSize: Theme.heading - 4
        font.bold: true
        text: "-"
    }
    Item {
        id: rankRoot
        x: 500; y: 22
        width: 44; height: 44
        Star { id: rankStar; anchors.fill: parent }
    }
}
