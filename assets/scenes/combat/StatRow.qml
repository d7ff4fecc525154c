import QtQuick
import Moxian.Engine
import Moxian.Kit

// One labelled value on rice paper: an icon, the name and the value. The page that holds it names
// the stat it shows ("stat") or, in the boss preview, the style it resists ("style").
Item {
    id: row
    property string stat: ""
    property string style: ""
    property alias caption: title.text
    property alias captionKey: title.textKey
    property alias iconSource: icon.source
    property color valueColor: Theme.ink
    width: 260
    height: 64

    RoundRect {
        anchors.fill: parent
        corner: 10
        color: Theme.paperShade
        opacity: 0.8
        border.color: Theme.goldLight
        border.width: 1
    }
    Sprite {
        id: icon
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: source === "" ? 0 : 44
        height: 44
        aspect: Sprite.Fit
        source: ""
    }
    Label {
        id: title
        x: icon.width > 0 ? 62 : 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - value.width - 24
        text: ""
        color: Theme.inkSoft
        fontSize: Theme.small
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Label {
        id: value
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width * 0.55)
        text: "0"
        color: row.valueColor
        fontSize: Theme.body - 2
        font.bold: true
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
    }
}
