import QtQuick
import Moxian.Engine
import Moxian.Kit

// A claimed treasure up close: its picture, name and category, the best grade it was appraised
// at on a bar from cinnabar to jade, and its story.
Item {
    width: 700
    height: 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
    }
    Panel {
        id: detailRoot
        anchors.centerIn: parent
        width: 600
        // The way back follows the story, and the panel ends under it.
        height: btnDetailBack.y + btnDetailBack.height + 2 * padding
        padding: 32

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 260; height: 260
            source: "qrc:/art/treasure/result_glow.svg"
            opacity: 0.7
        }
        Sprite {
            id: detailIcon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 220; height: 220
            aspect: Sprite.Fit
            source: ""
        }
        Label {
            id: detailName
            anchors.horizontalCenter: parent.horizontalCenter
            y: 260
            text: ""
            fontSize: Theme.heading
            font.bold: true
            wrapMode: Text.NoWrap
        }
        Sprite {
            id: detailTypeLabel
            anchors.horizontalCenter: parent.horizontalCenter
            y: 316
            width: 150; height: 50
            source: "qrc:/art/treasure/quality_seal.svg"
            Label {
                id: detailTypeName
                anchors.centerIn: parent
                text: ""
                color: Theme.paper
                fontSize: Theme.small
                font.bold: true
                wrapMode: Text.NoWrap
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
        Text {
            property string textKey: "treasure_best_grade"
            x: 0; y: 392
            text: "最佳成色"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
        Item {
            x: 0; y: 428
            width: parent.width; height: 34
            RoundRect { anchors.fill: parent; corner: 17; color: Theme.paperDeep; border.color: Theme.gold; border.width: 2 }
            Sprite {
                id: gradeProgress
                x: 4; y: 4
                width: parent.width - 8; height: parent.height - 8
                source: "qrc:/art/ui/progress_fill.svg"
                fillMethod: Sprite.Horizontal
                fillOrigin: Sprite.Left
                fillAmount: 0
            }
            Label {
                id: bestGrade
                anchors.centerIn: parent
                text: "0%"
                fontSize: 20
                font.bold: true
                wrapMode: Text.NoWrap
                style: Text.Outline
                styleColor: Theme.paper
            }
        }
        Label {
            id: detailDesc
            x: 0; y: 490
            width: parent.width
            text: ""
            fontSize: Theme.body - 2
        }
        Button {
            id: btnDetailBack
            anchors.horizontalCenter: parent.horizontalCenter
            y: detailDesc.y + detailDesc.height + 40
            width: 260
            style: "ink"
            textKey: "treasure_back"
            text: "返回"
        }
    }
}
