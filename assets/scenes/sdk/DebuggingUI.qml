import QtQuick
import Moxian.Kit

// The SDK's debug panel over the game: a seal that folds the panel open and shut, and below it
// the developer's operations. Everything outside the seal and the open panel lets touches through.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    Button {
        id: btnToggle
        x: root.width - width - 28
        y: 132
        width: 136
        text: "调试"
        style: "cinnabar"
        fontSize: Theme.body
    }

    // Lifts the open panel off the game beneath it.
    Rectangle {
        x: container.x + 8
        y: container.y + 14
        width: container.width
        height: container.height
        radius: Theme.radius
        color: Theme.night
        opacity: 0.4
        visible: container.visible
    }

    Panel {
        id: container
        x: 64
        y: btnToggle.y + btnToggle.height + 18
        width: root.width - 92
        height: rows.height + padding * 2

        Column {
            id: rows
            width: parent.width
            spacing: 18

            Row {
                spacing: 16
                Rectangle {
                    width: 48; height: 48; radius: 6
                    color: Theme.cinnabar
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        anchors.centerIn: parent
                        text: "试"
                        color: Theme.paper
                        font.family: Theme.fontFamily
                        font.pixelSize: 30
                        font.bold: true
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "开发调试"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
            }
            Label {
                width: parent.width
                text: "仅开发版本可见。以下设置在下次启动时生效一次。"
                fontSize: Theme.small
                color: Theme.inkSoft
            }

            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }

            Label { text: "投放归因调试"; fontSize: Theme.body; font.bold: true }
            Label {
                width: parent.width
                text: "下次启动时以这个编号作为投放用户启动，点击编号使用固定的调试值。"
                fontSize: Theme.small
                color: Theme.inkSoft
            }
            InputField {
                id: qyrId
                width: parent.width
                placeholder: "输入归因用户编号"
            }
            Button {
                id: btnDebugIaaTracking
                width: parent.width
                text: "下次启动时调试投放归因"
                style: "jade"
            }

            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }

            Row {
                width: parent.width
                spacing: 12
                Label { text: "模拟广告"; fontSize: Theme.body; font.bold: true }
                Label {
                    id: fakeAdState
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Off"
                    fontSize: Theme.body
                    color: Theme.cinnabar
                }
            }
            Label {
                width: parent.width
                text: "立即切换：开启后所有广告都以调试画面代替，由开发者手动结束。"
                fontSize: Theme.small
                color: Theme.inkSoft
            }
            Button {
                id: btnFakeAd
                width: parent.width
                text: "切换模拟广告"
                style: "jade"
            }

            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }

            Label { text: "付费归因调试"; fontSize: Theme.body; font.bold: true }
            Label {
                width: parent.width
                text: "立即向付费归因发送一笔一元的测试订单。"
                fontSize: Theme.small
                color: Theme.inkSoft
            }
            Button {
                id: btnTestTrackingOrder
                width: parent.width
                text: "发送测试订单"
                style: "jade"
            }

            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }

            Label { text: "清除全部数据"; fontSize: Theme.body; font.bold: true }
            Label {
                width: parent.width
                text: "下次启动时删除本机的全部存档与设置，如同初次安装。"
                fontSize: Theme.small
                color: Theme.inkSoft
            }
            Button {
                id: btnClearData
                width: parent.width
                text: "下次启动时清除全部数据"
                style: "cinnabar"
            }
        }
    }
}
