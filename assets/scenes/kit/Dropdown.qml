import QtQuick
import Moxian.Engine
import Moxian.Kit

// A drop-down: the box shows the chosen option; the list opens below it.
PointerArea {
    id: root
    property string currentText: ""
    implicitWidth: 360
    implicitHeight: Theme.touch
    width: implicitWidth
    height: implicitHeight

    RoundRect {
        anchors.fill: parent
        corner: Theme.radius
        color: Theme.paper
        border.color: Theme.gold
        border.width: 2
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: arrow.left
        text: root.currentText
        color: Theme.ink
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        textFormat: Text.PlainText
    }
    Text {
        id: arrow
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 20
        text: list.visible ? "▴" : "▾"
        color: Theme.gold
        font.pixelSize: Theme.body
    }
    // Opened, the list moves above the whole screen, just below the box.
    PointerArea {
        id: list
        width: root.width
        height: rows.implicitHeight + 8
        visible: false
        RoundRect {
            anchors.fill: parent
            corner: Theme.radius
            color: Theme.paper
            border.color: Theme.gold
            border.width: 2
        }
        Column {
            id: rows
            x: 0
            y: 4
            width: parent.width
        }
    }
    Component {
        id: optionTemplate
        PointerArea {
            property alias text: optionText.text
            width: root.width
            height: Theme.touch
            RoundRect {
                anchors.fill: parent
                anchors.margins: 4
                corner: Theme.radius - 2
                color: Theme.paperShade
                opacity: 0.6
            }
            Text {
                id: optionText
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 20
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                textFormat: Text.PlainText
            }
        }
    }
}
