import QtQuick
import Moxian.Kit

// Every control of the kit on one page, over the ink-wash landscape.
Item {
    id: gallery
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500

    Image {
        anchors.fill: parent
        source: "qrc:/art/bg/mountains.svg"
        sourceSize: Qt.size(700, 1500)
    }
    Column {
        x: 48
        y: 84
        spacing: 6
        Text {
            text: "墨仙录"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: 84
            font.bold: true
        }
        Row {
            spacing: 14
            RoundRect {
                width: 52; height: 52; corner: 6
                color: Theme.cinnabar
                Text {
                    anchors.centerIn: parent
                    text: "器"
                    color: Theme.paper
                    font.family: Theme.fontFamily
                    font.pixelSize: 34
                    font.bold: true
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "界面器具一览"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
            }
        }
    }
    Panel {
        id: panel
        x: 36
        y: 300
        width: 628
        height: 1100
        Column {
            width: parent.width
            spacing: 26
            Label {
                id: greeting
                width: parent.width
                fontSize: Theme.body
            }
            Row {
                spacing: 20
                Button { id: btnCultivate; width: 176; text: "修炼"; style: "jade" }
                Button { id: btnSeal; width: 176; text: "封印"; style: "cinnabar" }
                Button { id: btnLocked; width: 176; text: "未开放"; style: "ink" }
            }
            Label { id: volumeLabel; text: "乐声"; fontSize: Theme.small; color: Theme.inkSoft }
            Slider { id: volume; width: parent.width }
            Row {
                spacing: 20
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "语言"
                    fontSize: Theme.body
                }
                Dropdown { id: language; width: 360 }
            }
            InputField { id: nameField; width: parent.width; placeholder: "请输入道号" }
            Label { id: progressLabel; fontSize: Theme.small; color: Theme.inkSoft }
            ProgressBar { id: progress; width: parent.width }
            ScrollView {
                id: scroll
                width: parent.width
                height: 330
                spacing: 10
                Repeater {
                    model: ["炼气", "筑基", "金丹", "元婴", "化神", "合体", "大乘", "渡劫"]
                    RoundRect {
                        width: scroll.width
                        height: 60
                        corner: Theme.radius
                        color: index % 2 === 0 ? Theme.paperShade : Theme.paper
                        border.color: Theme.goldLight
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 24
                            text: (index + 1) + "  " + modelData
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.body
                        }
                    }
                }
            }
        }
    }
}
