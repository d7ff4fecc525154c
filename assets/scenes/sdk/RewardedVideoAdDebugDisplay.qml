import QtQuick
import Moxian.Engine
import Moxian.Kit

// A simulated rewarded video: a full-screen stand-in picture with two ways out, watched to the
// end (the reward) or closed early (none).
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.92 }
    }

    // Ink mountains under a pale moon: the "advertisement".
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 560
        height: 560
        RoundRect {
            anchors.fill: parent
            corner: Theme.radius
            color: Theme.mist
            border.color: Theme.gold
            border.width: 3
        }
        RoundRect {
            x: 360; y: 70; width: 110; height: 110; corner: 55
            color: Theme.paper
            border.color: Theme.goldLight
            border.width: 2
        }
        Rectangle {
            x: 40; y: 300; width: 300; height: 300; rotation: 45
            color: Theme.inkSoft; opacity: 0.55
        }
        Rectangle {
            x: 230; y: 340; width: 260; height: 260; rotation: 45
            color: Theme.ink; opacity: 0.7
        }
        RoundRect {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 120
            color: Theme.paperShade
            corner: Theme.radius
            Label {
                anchors.centerIn: parent
                textKey: "sdk_ad_rewarded_mock"
                fontSize: Theme.heading
                font.bold: true
            }
        }
        clip: true
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        width: 600
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textKey: "sdk_ad_rewarded_hint"
        fontSize: Theme.body
        color: Theme.paper
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1000
        spacing: 28
        Button { id: btnCancel; textKey: "sdk_ad_rewarded_cancel"; style: "ink"; width: 240 }
        Button { id: btnComplete; textKey: "sdk_ad_rewarded_complete"; width: 240 }
    }
}
