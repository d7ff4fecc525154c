import QtQuick
import Moxian.Engine
import Moxian.Kit

// The breakthrough result across the screen: a gold ribbon from the old realm to the new with the
// power the new step offers, or a cracked cinnabar seal when the attempt fails.
Item {
    id: banner
    width: 700
    height: 300
    property real animTime: 3

    Item {
        id: bannerAnim
        anchors.fill: parent

        Item {
            id: showRoot
            anchors.fill: parent
            Sprite {
                anchors.centerIn: parent
                width: 680; height: 260
                source: "qrc:/art/cultivation/banner_ribbon.svg"
            }
            Text {
                property string textKey: "cv_banner_success"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                text: "突破成功"
                color: Theme.cinnabar
                font.family: Theme.fontFamily
                font.pixelSize: Theme.title
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 120
                spacing: 14
                Label {
                    id: previousTitle
                    text: ""
                    color: Theme.inkSoft
                    fontSize: Theme.body
                    wrapMode: Text.NoWrap
                }
                Text {
                    text: "→"
                    color: Theme.gold
                    font.pixelSize: Theme.body
                    font.bold: true
                }
                Label {
                    id: newTitle
                    text: ""
                    color: Theme.jadeDeep
                    fontSize: Theme.body
                    font.bold: true
                    wrapMode: Text.NoWrap
                }
            }
            Label {
                id: bonus0
                anchors.horizontalCenter: parent.horizontalCenter
                y: 172
                text: ""
                color: Theme.ink
                fontSize: Theme.small + 2
                wrapMode: Text.NoWrap
            }
        }
        Item {
            id: failRoot
            anchors.fill: parent
            Sprite {
                anchors.centerIn: parent
                width: 300; height: 260
                aspect: Sprite.Fit
                source: "qrc:/art/cultivation/fail_seal.svg"
            }
            Text {
                property string textKey: "cv_banner_fail"
                anchors.centerIn: parent
                text: "突破失败"
                color: Theme.paper
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading
                font.bold: true
            }
        }
    }
}
