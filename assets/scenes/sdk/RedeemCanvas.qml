import QtQuick
import Moxian.Engine
import Moxian.Kit

// The redeem panel: a shade over the game, a rice-paper plate with the code field, its hint, and
// the redeem and close buttons.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
    }

    Panel {
        anchors.centerIn: parent
        width: 600
        height: form.implicitHeight + 64
        padding: 32
        Column {
            id: form
            width: parent.width
            spacing: 22

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Sprite {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64; height: 64
                    source: "qrc:/art/sdk/redeem_seal.svg"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    property string textKey: "sdk_redeem_title"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.title
                    font.bold: true
                }
            }
            Rectangle { width: parent.width; height: 2; color: Theme.gold; opacity: 0.7 }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                property string textKey: "sdk_redeem_hint"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }
            Item {
                width: parent.width
                height: Theme.touch
                InputField {
                    id: redeemInputField
                    objectName: "RedeemInputField"
                    anchors.fill: parent
                }
                Row {
                    id: redeemPlaceHolderImage
                    objectName: "RedeemPlaceHolderImage"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 20
                    spacing: 10
                    RoundRect {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8; height: 28; corner: 4
                        color: Theme.goldLight
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        property string textKey: "sdk_redeem_placeholder"
                        color: Theme.inkFaint
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 28
                Button {
                    id: btnClose
                    objectName: "btnClose"
                    width: 220
                    style: "ink"
                    textKey: "sdk_close"
                }
                Button {
                    id: btnConfirm
                    objectName: "btnConfirm"
                    width: 220
                    textKey: "sdk_redeem_confirm"
                }
            }
        }
    }
}
