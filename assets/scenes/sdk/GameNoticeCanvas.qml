import QtQuick
import Moxian.Engine
import Moxian.Kit

// The notice board: a rice-paper plate with a scrolling column of the notice's pictures. Code
// fills the column and sizes the scroll view; the board's frame follows its height.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    Panel {
        id: frame
        anchors.centerIn: parent
        width: 640
        height: scrollView.height + 160
        padding: 28

        Row {
            id: header
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            spacing: 14
            RoundRect {
                anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52; corner: 8
                color: Theme.cinnabar
                border.color: Theme.cinnabarLight
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    property string textKey: "sdk_notice_seal"
                    color: Theme.paper
                    font.family: Theme.fontFamily
                    font.pixelSize: 32
                    font.bold: true
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                property string textKey: "sdk_notice_title"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.title
                font.bold: true
            }
        }
        Rectangle {
            x: 0; y: 76
            width: parent.width; height: 2
            color: Theme.gold; opacity: 0.7
        }

        // Do not modify the following parts: code reaches them by id.
        Item {
            id: scrollView
            x: 0
            y: 92
            width: parent.width
            height: 400
            RoundRect {
                anchors.fill: parent
                corner: Theme.radius
                color: "#fbf7ee"
                border.color: Theme.goldLight
                border.width: 1
            }
            Flickable {
                id: viewPort
                anchors.fill: parent
                anchors.topMargin: 20
                anchors.bottomMargin: 20
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                clip: true
                contentWidth: width
                contentHeight: content.height
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                Column {
                    id: content
                    width: viewPort.width
                    spacing: 0
                }
            }
            Sprite {
                id: spinner
                anchors.centerIn: parent
                width: 112
                height: 112
                source: "qrc:/art/ui/ink_spinner.svg"
            }
            Text {
                id: noNotice
                anchors.centerIn: parent
                visible: false
                property string textKey: "sdk_notice_empty"
                color: Theme.inkFaint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
            }
        }
    }

    Component {
        id: noticePicture
        Sprite {
            width: 100
            height: 50
        }
    }
}
