import QtQuick
import Moxian.Kit

// A simulated banner; the code sets its place and size.
Rectangle {
    id: root
    width: 700
    height: 233
    color: Theme.night
    border.color: Theme.gold
    border.width: 2

    Label {
        anchors.centerIn: parent
        textKey: "sdk_ad_banner_mock"
        fontSize: Theme.body
        color: Theme.goldLight
    }
}
