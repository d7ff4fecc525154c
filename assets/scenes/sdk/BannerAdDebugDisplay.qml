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
        text: "模拟横幅广告"
        fontSize: Theme.body
        color: Theme.goldLight
    }
}
