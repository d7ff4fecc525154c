import QtQuick
import Moxian.Engine
import Moxian.Kit

// A labelled slider: an icon, a title, the slider and its value on the right. UIValueSlider
// finds the parts by id ("icon", "title", "slider", "value"); the screen drives them.
Item {
    id: root
    property alias text: title.text
    // The text key whose text the screen shows here in the current language; empty: none.
    property string textKey: ""
    property alias iconSource: icon.source
    property real fontSize: Theme.body
    implicitWidth: 600
    implicitHeight: Theme.touch
    width: implicitWidth
    height: implicitHeight

    Sprite {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: source === "" ? 0 : 48
        height: 48
        aspect: Sprite.Fit
        source: ""
    }
    Text {
        id: title
        anchors.left: icon.right
        anchors.leftMargin: icon.width > 0 ? 12 : 0
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        textFormat: Text.PlainText
    }
    Slider {
        id: slider
        anchors.left: title.right
        anchors.leftMargin: Theme.gap
        anchors.right: value.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        id: value
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(implicitWidth, 84)
        horizontalAlignment: Text.AlignRight
        color: Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        textFormat: Text.PlainText
    }
}
