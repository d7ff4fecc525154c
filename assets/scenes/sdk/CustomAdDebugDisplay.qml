import QtQuick
import Moxian.Engine
import Moxian.Kit

// A simulated custom ad; the code sets its place and size. Only the matrix type has a close mark.
RoundRect {
    id: root
    width: 122
    height: 190
    corner: 8
    color: Theme.paperShade
    border.color: Theme.gold
    border.width: 2

    // A small ink landscape, scaled to whatever place the code gives the ad, over its caption.
    Item {
        id: picture
        anchors.fill: parent
        anchors.margins: 4
        anchors.bottomMargin: Math.min(48, parent.height * 0.3)
        clip: true
        RoundRect { anchors.fill: parent; corner: 6; color: Theme.mist }
        RoundRect {
            x: parent.width * 0.62; y: parent.height * 0.12
            width: Math.min(parent.width, parent.height) * 0.22; height: width; corner: width / 2
            color: Theme.cinnabarLight; opacity: 0.8
        }
        Rectangle {
            x: parent.width * 0.02; y: parent.height * 0.55
            width: Math.min(parent.width, parent.height) * 0.9; height: width; rotation: 45
            color: Theme.inkSoft; opacity: 0.5
        }
        Rectangle {
            x: parent.width * 0.45; y: parent.height * 0.62
            width: Math.min(parent.width, parent.height) * 0.75; height: width; rotation: 45
            color: Theme.ink; opacity: 0.65
        }
    }
    Label {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: picture.bottom
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        textKey: "sdk_ad_custom_badge"
        fontSize: Theme.small
    }

    RoundRect {
        id: closeButton
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        width: 40; height: 40; corner: 20
        color: Theme.inkSoft
        Text {
            anchors.centerIn: parent
            text: "×"
            color: Theme.paper
            font.pixelSize: 28
        }
    }
}
