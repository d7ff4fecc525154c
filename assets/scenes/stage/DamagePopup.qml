import QtQuick
import Moxian.Engine
import Moxian.Kit

// One floating damage number: the number, an optional suffix text and icon, in ink-outlined
// brush type so it reads over any landscape. The texts are pictures drawn once per number, at
// twice the resolution since the number grows up to about twice its size as it flies.
Item {
    id: cg
    width: 1
    height: 1

    Row {
        id: contentRoot
        anchors.centerIn: parent
        spacing: 4
        TextPicture {
            id: mainTxt
            anchors.verticalCenter: parent.verticalCenter
            font.family: Theme.fontFamily
            font.bold: true
            fontSize: 40
            color: "#ffffff"
            style: TextPicture.Outline
            styleColor: Theme.ink
            pictureScale: 2
        }
        TextPicture {
            id: suffixTxt
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            font.family: Theme.fontFamily
            font.bold: true
            fontSize: 30
            color: Theme.goldLight
            style: TextPicture.Outline
            styleColor: Theme.ink
            pictureScale: 2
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
