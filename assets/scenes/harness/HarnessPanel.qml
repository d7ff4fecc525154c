import QtQuick
import Moxian.Engine
import Moxian.Kit

// One test panel: its title over a column of rows. Code copies the row templates into "layout".
Item {
    id: root
    width: 700
    height: 1404

    Text {
        id: titleText
        objectName: "titleText"
        x: 24
        y: 8
        width: parent.width - 48
        height: 48
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.heading
        font.bold: true
    }
    Rectangle {
        x: 24; y: 58
        width: parent.width - 48; height: 2
        color: Theme.gold; opacity: 0.7
    }
    Flickable {
        id: viewPort
        x: 16
        y: 64
        width: parent.width - 32
        height: parent.height - 64
        clip: true
        contentWidth: width
        contentHeight: layout.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        Column {
            id: layout
            objectName: "layout"
            width: viewPort.width
            spacing: 0
        }
    }

    Component {
        id: infoRow
        HarnessInfoRow {}
    }

    // Content that reads from the upper left, for long texts broken over lines.
    Component {
        id: infoRowTopLeft
        HarnessInfoRow { topLeft: true }
    }

    Component {
        id: controlRow
        Item {
            width: 668
            height: 74
            Text {
                id: rowTitle
                objectName: "rowTitle"
                x: 16
                width: 196
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }
            Row {
                id: buttonContainer
                objectName: "buttonContainer"
                x: 216
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
            }
            Component {
                id: controlButton
                Button {
                    width: 140
                    height: 72
                    fontSize: Theme.small
                }
            }
        }
    }

    Component {
        id: spacer
        Item {
            width: 668
            height: 50
        }
    }
}
