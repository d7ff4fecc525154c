import QtQuick
import Moxian.Engine
import Moxian.Kit

// One floating damage number: the number, an optional suffix text and icon, in ink-outlined
// brush type so it reads over any landscape.
Item {
    id: cg
    width: 1
    height: 1

    Row {
        id: contentRoot
        anchors.centerIn: parent
        spacing: 4
        Label {
            id: mainTxt
            anchors.verticalCenter: parent.verticalCenter
            fontSize: 40
            font.bold: true
            color: "#ffffff"
            style: Text.Outline
            styleColor: Theme.ink
        }
        Label {
            id: suffixTxt
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            fontSize: 30
            font.bold: true
            color: Theme.goldLight
            style: Text.Outline
            styleColor: Theme.ink
        }
        Sprite {
            id: suffixIcon
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            width: 40
            height: 40
            aspect: Sprite.Fit
        }
    }
}
