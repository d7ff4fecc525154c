import QtQuick
import Moxian.Kit

// The title screen: the misty landscape, the name written top to bottom beside a cinnabar seal,
// and the start and settings buttons low on the page.
Item {
    id: entry
    width: 700
    height: 1500

    Image {
        anchors.fill: parent
        source: "qrc:/art/bg/mountains.svg"
        sourceSize: Qt.size(700, 1500)
    }
    Column {
        id: title
        x: 440; y: 160
        spacing: 8
        Repeater {
            model: ["墨", "仙", "录"]
            Text {
                text: modelData
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 120
                font.bold: true
            }
        }
    }
    Rectangle {
        anchors.right: title.left
        anchors.rightMargin: 10
        anchors.bottom: title.bottom
        anchors.bottomMargin: 14
        width: 60; height: 60; radius: 8
        color: Theme.cinnabar
        border.color: Theme.cinnabarLight
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: "仙"
            color: Theme.paper
            font.family: Theme.fontFamily
            font.pixelSize: 38
            font.bold: true
        }
    }
    Column {
        x: 120; y: 200
        spacing: 14
        Repeater {
            model: ["一", "剑", "问", "长", "生"]
            Text {
                text: modelData
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1110
        spacing: 28
        Button {
            id: btnStart
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            text: "踏入仙途"
            fontSize: Theme.heading
        }
        Button {
            id: btnSetting
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            style: "ink"
            text: "设置"
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1410
        text: "抱元守一 · 问道长生"
        color: Theme.paperDeep
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        font.letterSpacing: 6
    }
}
