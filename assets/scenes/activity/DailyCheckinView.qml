import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The daily check-in: seven days in two rows on a rice-paper panel, the jade check-in button or,
// once today is taken, the cinnabar marker in its place.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 660
        height: 700
        padding: 28

        Text {
            property string textKey: "checkin_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "每日签到"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Text {
            property string textKey: "checkin_hint"
            y: 56
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "每日登山问道，可得一份供奉"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            columns: 4
            spacing: 10
            DailyCheckinEntry { id: day1 }
            DailyCheckinEntry { id: day2 }
            DailyCheckinEntry { id: day3 }
            DailyCheckinEntry { id: day4 }
            DailyCheckinEntry { id: day5 }
            DailyCheckinEntry { id: day6 }
            DailyCheckinEntry { id: day7 }
        }
        Button {
            id: btnCheckin
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 340
            textKey: "checkin_button"
            text: "签到"
        }
        Item {
            id: claimedLabel
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 340
            height: Theme.touch
            visible: false
            RoundRect {
                anchors.fill: parent
                corner: Theme.radius
                color: "transparent"
                border.color: Theme.cinnabar
                border.width: 3
            }
            Text {
                property string textKey: "checkin_done"
                anchors.centerIn: parent
                text: "今日已签到"
                color: Theme.cinnabar
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
