import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The talent choice: three cards drawn by fate on rice paper, the chosen one's effect and story
// below them, the redraw button in ink and the confirmation in jade. Only the seal closes it.
Item {
    id: pop
    width: 700
    height: 1500

    // Holds every touch beside the panel, so nothing behind it is hit.
    PointerArea {
        id: shade
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
    }
    PointerArea {
        id: btnTouch
        anchors.fill: parent
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 640
        // Ends below the details, or below the choices while there are any.
        height: (btnRoll.visible || btnConfirm.visible ? actions.y + btnConfirm.height
                                                       : detailBox.y + detailBox.height) + 2 * padding
        padding: 30

        Text {
            property string textKey: "talent_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "天赋择缘"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
        Text {
            property string textKey: "talent_hint"
            y: 60
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "轮回之后，天道赐你一道天赋，伴你走完此世。"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Row {
            id: candidates
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            spacing: 14
            TalentCard {}
            TalentCard {}
            TalentCard {}
        }

        RoundRect {
            id: detailBox
            y: 440
            width: parent.width
            // As tall as the selected talent's texts; the empty note's own height without one.
            height: detailRoot.visible ? detailRoot.height + 40 : 140
            corner: Theme.radius
            color: Theme.paperShade
            opacity: 0.9
            border.color: Theme.goldLight
            border.width: 1
        }
        Item {
            id: detailRoot
            x: detailBox.x + 24
            y: detailBox.y + 20
            width: detailBox.width - 48
            height: storyDesc.y + storyDesc.height
            Label {
                id: effectDesc
                width: parent.width
                text: ""
                color: Theme.jadeDeep
                fontSize: Theme.body
                font.bold: true
            }
            Rectangle {
                id: rule
                y: effectDesc.height + 16
                width: parent.width
                height: 2
                color: Theme.gold
                opacity: 0.5
            }
            Label {
                id: storyDesc
                y: rule.y + 18
                width: parent.width
                text: ""
                color: Theme.inkSoft
                fontSize: Theme.small
                font.italic: true
            }
        }
        Item {
            id: emptyLabel
            x: detailBox.x
            y: detailBox.y
            width: detailBox.width
            height: detailBox.height
            Label {
                anchors.centerIn: parent
                textKey: "talent_empty"
                text: "此世尚无天赋"
                color: Theme.inkFaint
                fontSize: Theme.body
            }
        }

        Row {
            id: actions
            anchors.horizontalCenter: parent.horizontalCenter
            y: detailBox.y + detailBox.height + 48
            spacing: 24
            Button {
                id: btnRoll
                width: 260
                style: "ink"
                text: ""
            }
            Button {
                id: btnConfirm
                width: 260
                textKey: "talent_confirm"
                text: "择定天赋"
            }
        }
    }
    CloseSeal {
        id: btnX
        x: contentRoot.x + contentRoot.width - 58
        y: contentRoot.y - 18
    }
}
