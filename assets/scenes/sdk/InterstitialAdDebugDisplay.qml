import QtQuick
import Moxian.Engine
import Moxian.Kit

// A simulated interstitial: a full-screen card with one way out.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.88 }
    }
    Panel {
        anchors.centerIn: parent
        width: 560
        height: 640
        Column {
            anchors.centerIn: parent
            spacing: 36
            RoundRect {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96; height: 96; corner: 10
                color: Theme.cinnabar
                Text {
                    anchors.centerIn: parent
                    property string textKey: "sdk_ad_interstitial_seal"
                    color: Theme.paper
                    font.family: Theme.fontFamily
                    font.pixelSize: 54
                    font.bold: true
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "sdk_ad_interstitial_mock"
                fontSize: Theme.heading
                font.bold: true
            }
            Button {
                id: btnClose
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "sdk_close"
                style: "ink"
                width: 240
            }
        }
    }
}
