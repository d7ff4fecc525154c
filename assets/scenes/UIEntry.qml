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
    // A paper wash behind the title keeps the ink legible over the peaks.
    Rectangle {
        x: 402; y: 120
        width: 196; height: 560
        radius: 98
        color: Theme.paper
        opacity: 0.55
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
        anchors.rightMargin: 18
        y: 560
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
}
