import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The mail: the letters the crane has brought, one row per gift, or a quiet note when none came.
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
        width: 640
        // As tall as the letters, up to the room the scroll gets; an empty mail is a short note.
        readonly property int listTop: 70
        height: Math.min(860, Math.max(320, listTop + rewardPool.height + 2 * padding + 12))
        padding: 28

        Text {
            property string textKey: "email_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "仙鹤传书"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Flickable {
            y: contentRoot.listTop
            width: parent.width
            height: parent.height - contentRoot.listTop
            clip: true
            contentWidth: width
            contentHeight: rewardPool.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            Column {
                id: rewardPool
                width: parent.width
                spacing: 12
                Component {
                    id: rowTemplate
                    EmailRow {}
                }
            }
        }
        // An empty mail: a faded, sealed letter over the note, under the title.
        Column {
            id: emptyLabel
            anchors.horizontalCenter: parent.horizontalCenter
            y: contentRoot.listTop + (parent.height - contentRoot.listTop - height) / 2
            spacing: 14
            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120; height: 120
                aspect: Sprite.Fit
                opacity: 0.55
                source: "qrc:/art/buttons/mail.svg"
            }
            Text {
                property string textKey: "email_empty"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "暂无来信"
                color: Theme.inkFaint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
