import QtQuick
import Moxian.Engine
import Moxian.Kit

// An on/off switch: a title, then a paper groove that jade fills while on, and a gold-ringed
// knob that names its state. UIToggle drives it by id ("trigger", "fill", "handle",
// "anchorOn", "anchorOff", "title", "handleText"); it stands off until told otherwise.
Item {
    id: root
    property alias text: title.text
    // The text key whose text the screen shows here in the current language; empty: none.
    property string textKey: ""
    property real fontSize: Theme.body
    implicitWidth: title.implicitWidth + (title.text === "" ? 0 : Theme.gap) + trigger.width
    implicitHeight: Theme.touch
    width: implicitWidth
    height: implicitHeight

    Text {
        id: title
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        textFormat: Text.PlainText
    }
    PointerArea {
        id: trigger
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 144
        height: Theme.touch

        RoundRect {
            id: groove
            anchors.centerIn: parent
            width: parent.width
            height: 52
            corner: height / 2
            color: Theme.paperDeep
            border.color: Theme.gold
            border.width: 2
        }
        RoundRect {
            id: fill
            anchors.fill: groove
            corner: groove.corner
            visible: false
            border.color: Theme.goldLight
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.jadeLight }
                GradientStop { position: 1.0; color: Theme.jadeDeep }
            }
        }
        Item {
            id: anchorOff
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
        }
        Item {
            id: anchorOn
            x: parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
        }
        RoundRect {
            id: handle
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            corner: 30
            border.color: Theme.goldLight
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.paper }
                GradientStop { position: 1.0; color: Theme.paperShade }
            }
            RoundRect {
                anchors.fill: parent
                anchors.margins: 6
                corner: width / 2
                color: "transparent"
                border.color: Theme.gold
                border.width: 1
            }
            Text {
                id: handleText
                anchors.centerIn: parent
                width: parent.width - 14
                height: parent.height - 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                font.bold: true
                textFormat: Text.PlainText
            }
        }
    }
}
