import QtQuick
import Moxian.Engine
import Moxian.Kit

// The minor-protection gate above every screen: a portrait and a landscape arrangement of the
// same views, the block screen for minors outside their hour, and the wait indicator. Code finds
// each part by its object name.
// The gate sizes the root to the window itself.
Item {
    id: canvasAnti

    GateLayout {
        id: antiPortrait
        objectName: "antiPortrait"
        anchors.fill: parent
        landscape: false
    }
    GateLayout {
        id: antiLandscape
        objectName: "antiLandscape"
        anchors.fill: parent
        landscape: true
        visible: false
    }

    // The block screen: ink over the game, a seal and the hours a minor may play.
    PointerArea {
        id: antiTip
        objectName: "antiTip"
        anchors.fill: parent
        visible: false
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.86 }
        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 80, 620)
            height: blockColumn.implicitHeight + 80
            Column {
                id: blockColumn
                width: parent.width
                spacing: 26
                RoundRect {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96; height: 96; corner: 12
                    color: Theme.cinnabar
                    border.color: Theme.goldLight
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        property string textKey: "minor_block_seal"
                        color: Theme.paper
                        font.family: Theme.fontFamily
                        font.pixelSize: 58
                        font.bold: true
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    property string textKey: "minor_block_title"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Rectangle { width: parent.width; height: 2; color: Theme.gold; opacity: 0.7 }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    lineHeight: 1.3
                    property string textKey: "minor_block_desc"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                    textFormat: Text.PlainText
                }
                Button {
                    objectName: "quitBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 320
                    style: "cinnabar"
                    textKey: "minor_block_quit"
                }
            }
        }
    }

    // The wait indicator while the identity check runs.
    Item {
        objectName: "WaitLoading"
        anchors.fill: parent
        PointerArea {
            objectName: "view"
            anchors.fill: parent
            visible: false
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.35 }
            RoundRect {
                anchors.centerIn: parent
                width: 220; height: 220; corner: 24
                color: Theme.paper
                border.color: Theme.gold
                border.width: 2
                Item {
                    objectName: "Spinner"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 30
                    width: 110; height: 110
                    Sprite {
                        anchors.fill: parent
                        aspect: Sprite.Fit
                        source: "qrc:/art/ui/ink_spinner.svg"
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 160
                    property string textKey: "minor_verifying"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                }
            }
        }
    }
}
