import QtQuick
import Moxian.Engine
import Moxian.Kit

// The side-bar guide: a plate that shows the game's icon and name and how to come back to the
// game from the host's side bar, with one of two buttons below.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
    }

    Panel {
        anchors.centerIn: parent
        width: 600
        height: column.implicitHeight + 64
        padding: 32
        Column {
            id: column
            width: parent.width
            spacing: 22
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                property string textKey: "sdk_sidebar_title"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.title
                font.bold: true
            }
            Rectangle { width: parent.width; height: 2; color: Theme.gold; opacity: 0.7 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                RoundRect {
                    width: 132; height: 132; corner: 24
                    color: Theme.paperShade
                    border.color: Theme.gold
                    border.width: 2
                    Sprite {
                        // Do not modify the following parts: code reaches them by id.
                        id: gameIconImage
                        anchors.centerIn: parent
                        width: 112; height: 112
                    }
                }
                Sprite {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 96; height: 96
                    source: "qrc:/art/sdk/sidebar_arrow.svg"
                }
            }
            Text {
                id: gameNameText
                anchors.horizontalCenter: parent.horizontalCenter
                text: ""
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.25
                property string textKey: "sdk_sidebar_desc"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }
            Item {
                width: parent.width
                height: Theme.touch + 8
                Button {
                    id: gotoSidebarButton
                    anchors.centerIn: parent
                    width: 320
                    textKey: "sdk_sidebar_go"
                }
                Button {
                    id: gotItButton
                    anchors.centerIn: parent
                    width: 320
                    style: "ink"
                    textKey: "sdk_sidebar_ok"
                }
            }
        }
    }
}
