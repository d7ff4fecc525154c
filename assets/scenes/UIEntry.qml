import QtQuick
import Moxian.Kit

// The title screen: the misty landscape, the name written top to bottom beside a cinnabar seal,
// and the start and settings buttons low on the page.
Item {
    id: entry
    width: 700
    height: 1500

    Item {
        anchors.fill: parent
        clip: true
        Landscape {}
    }
    Text {
        id: title
        property string textKey: "entry_title_vertical"
        x: 440; y: 160
        text: "墨\n仙\n录"
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: 120
        font.bold: true
        lineHeight: 1.05
        horizontalAlignment: Text.AlignHCenter
    }
    RoundRect {
        anchors.right: title.left
        anchors.rightMargin: 10
        anchors.bottom: title.bottom
        anchors.bottomMargin: 14
        width: 60; height: 60; corner: 8
        color: Theme.cinnabar
        border.color: Theme.cinnabarLight
        border.width: 2
        Text {
            anchors.centerIn: parent
            property string textKey: "seal_immortal"
            color: Theme.paper
            font.family: Theme.fontFamily
            font.pixelSize: 38
            font.bold: true
        }
    }
    Text {
        property string textKey: "entry_motto_vertical"
        x: 120; y: 200
        text: "一\n剑\n问\n长\n生"
        color: Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: Theme.heading
        lineHeight: 1.3
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1110
        spacing: 28
        Button {
            id: btnStart
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            textKey: "entry_start"
            text: "踏入仙途"
            fontSize: Theme.heading
        }
        Button {
            id: btnSetting
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            style: "ink"
            textKey: "entry_setting"
            text: "设置"
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1410
        property string textKey: "entry_tagline"
        text: "抱元守一 · 问道长生"
        color: Theme.paperDeep
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        font.letterSpacing: 6
    }
}
