import QtQuick
import Moxian.Engine
import Moxian.Kit

// The offline code panel: the codes it takes are its "cdkList" (JSON: code and reward id). A shade,
// a plate with the code field, the error line, and the redeem and close buttons.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500
    property string cdkList: '[{"cdk": "XIANYUAN888", "rewardId": 1001}, {"cdk": "MOXIAN2027", "rewardId": 1002}, {"cdk": "LINGSHI666", "rewardId": 1003}]'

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
                    property string textKey: "sdk_cdk_title"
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
                property string textKey: "sdk_cdk_once_hint"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
            }
            Item {
                width: parent.width
                height: Theme.touch
                InputField {
                    id: cdkInputField
                    objectName: "CDKInputField"
                    anchors.fill: parent
                    placeholderKey: "sdk_redeem_placeholder"
                }
            }
            Text {
                id: wrongText
                objectName: "WrongText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: false
                color: Theme.cinnabar
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                textFormat: Text.PlainText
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
