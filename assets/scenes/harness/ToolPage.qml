import QtQuick
import Moxian.Engine
import Moxian.Kit

// A page of the bench's own tools: a title, a flow of buttons and the line that tells what the
// last one did. Code copies the button template into "buttons".
Item {
    id: root
    width: 700
    height: toolPanel.height + 48

    Panel {
        id: toolPanel
        x: 24
        y: 24
        width: parent.width - 48
        height: toolColumn.height + 64
        Column {
            id: toolColumn
            width: parent.width
            spacing: 16
            Text {
                id: toolTitle
                objectName: "toolTitle"
                width: parent.width
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Flow {
                id: buttons
                objectName: "buttons"
                width: parent.width
                spacing: 8
            }
            Rectangle {
                width: parent.width; height: 2
                color: Theme.gold; opacity: 0.6
            }
            Text {
                id: toolResult
                objectName: "toolResult"
                width: parent.width
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 4
                elide: Text.ElideRight
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }
        }
    }

    // Three to a row across the panel.
    Component {
        id: toolButton
        Button {
            width: (buttons.width - 2 * buttons.spacing) / 3
            height: 76
            style: "ink"
            fontSize: Theme.small
        }
    }
}
