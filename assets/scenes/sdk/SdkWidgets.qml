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
        // The host's menu capsule: its "more" dots and its close ring either side of a rule.
        RoundRect {
            id: capsule
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 150; height: parent.height * 0.6; corner: height / 2
            color: Qt.rgba(Theme.paper.r, Theme.paper.g, Theme.paper.b, 0.12)
            border.color: Theme.paper
            border.width: 2
            Row {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -capsule.width / 4
                spacing: 8
                Repeater {
                    model: 3
                    RoundRect { width: 10; height: 10; corner: 5; color: Theme.paper }
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 2; height: parent.height * 0.45
                color: Theme.paper
                opacity: 0.6
            }
            RoundRect {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: capsule.width / 4
                width: 30; height: 30; corner: 15
                color: "transparent"
                border.color: Theme.paper
                border.width: 3
                RoundRect {
                    anchors.centerIn: parent
                    width: 10; height: 10; corner: 5
                    color: Theme.paper
                }
            }
        }
    }
}
