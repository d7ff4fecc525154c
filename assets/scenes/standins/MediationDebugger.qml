import QtQuick
import Moxian.Engine
import Moxian.Kit

// The mediation stand-in's debugger: what the SDK was told and what it holds.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.7 }
    }
    Panel {
        anchors.centerIn: parent
        width: 620
        height: 900
        Column {
            anchors.fill: parent
            anchors.margins: 36
            spacing: 18
            Label { textKey: "sdk_standin_debugger_title"; text: "广告聚合调试"; fontSize: Theme.heading; font.bold: true }
            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }
            Label {
                id: details
                width: parent.width
                wrapMode: Text.WordWrap
                text: ""
                fontSize: Theme.small
            }
        }
        Button {
            id: btnDone
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 36
            textKey: "sdk_standin_debugger_done"
            text: "关闭"
            style: "ink"
            width: 240
        }
    }
}
