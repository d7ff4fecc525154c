import QtQuick
import Moxian.Engine
import Moxian.Kit

// The small platform widgets on one page: a host's top bar, a panel that the safe area keeps
// below it, and a turning wait indicator.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    Item {
        id: safePanel
        x: 0
        y: 0
        width: root.width
        height: root.height
        // As tall as its content, hanging from the top of the safe area, so the page's lower part
        // stays free for a host's own controls.
        Panel {
            x: 24
            y: 24
            width: parent.width - 48
            height: widgetColumn.height + 2 * padding
            Column {
                id: widgetColumn
                width: parent.width
                spacing: 24
                Text {
                    property string textKey: "sdk_widgets_safe_area"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.title
                    font.bold: true
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    property string textKey: "sdk_widgets_safe_area_hint"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Sprite {
                    id: spinner
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 128
                    height: 128
                    source: "qrc:/art/ui/ink_spinner.svg"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    property string textKey: "sdk_loading"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
            }
        }
    }

    // The host's own bar, drawn here to show what the panel keeps clear of.
    Rectangle {
        id: hostBar
        x: 0
        y: 0
        width: root.width
        height: 132
        color: Theme.night
        opacity: 0.85
        RoundRect {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 120; height: parent.height * 0.6; corner: height / 2
            color: "transparent"
            border.color: Theme.paper
            border.width: 2
        }
    }
}
