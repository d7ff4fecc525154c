import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The rating prompt: a rice-paper sheet with a cinnabar seal, five stars and the jade confirm
// button, which shows once a star is chosen; a veil with the spinner while the store's review
// runs.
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
        width: 620
        height: 600
        padding: 36

        RoundRect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -8
            width: 72; height: 72; corner: 10
            color: Theme.cinnabar
            border.color: Theme.cinnabarLight
            border.width: 2
            Text {
                anchors.centerIn: parent
                property string textKey: "app_review_seal"
                color: Theme.paper
                font.family: Theme.fontFamily
                font.pixelSize: 44
                font.bold: true
            }
        }
        Text {
            y: 86
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            property string textKey: "app_review_title"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Text {
            y: 150
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.25
            property string textKey: "app_review_desc"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
        Row {
            y: 270
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            ReviewStar { id: star0 }
            ReviewStar { id: star1 }
            ReviewStar { id: star2 }
            ReviewStar { id: star3 }
            ReviewStar { id: star4 }
        }
        Button {
            id: btnGo
            anchors.horizontalCenter: parent.horizontalCenter
            y: 420
            width: 320
            textKey: "app_review_go"
        }

        PointerArea {
            id: loadingMask
            anchors.fill: parent
            anchors.margins: -36
            visible: false
            RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.paper; opacity: 0.92 }
            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 200
                width: 120; height: 120
                aspect: Sprite.Fit
                source: "qrc:/art/ui/ink_spinner.svg"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 350
                property string textKey: "app_review_loading"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
            }
        }
    }

    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 60
        y: contentRoot.y - 16
    }
}
