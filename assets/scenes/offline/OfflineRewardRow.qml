import QtQuick
import Moxian.Engine
import Moxian.Kit

// One source of the offline earnings: its icon and its name; the pop-up lays the amount over it.
Item {
    id: row
    property alias iconSource: icon.source
    property alias caption: title.text
    property alias captionKey: title.textKey
    width: 520
    height: 72

    RoundRect {
        anchors.fill: parent
        corner: Theme.radius
        color: Theme.paperShade
        opacity: 0.85
        border.color: Theme.goldLight
        border.width: 1
    }
    Sprite {
        id: icon
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        aspect: Sprite.Fit
    }
    Label {
        id: title
        x: 76
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        text: ""
        color: Theme.inkSoft
        fontSize: Theme.body
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.small
    }
}
