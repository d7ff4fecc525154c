import QtQuick
import Moxian.Kit

// A text box of several lines on paper, for the feedback form. Text from the player stays plain.
RoundRect {
    id: root
    implicitWidth: 520
    implicitHeight: 220
    width: implicitWidth
    height: implicitHeight
    corner: Theme.radius
    color: "#fbf7ee"
    border.color: input.activeFocus ? Theme.jade : Theme.gold
    border.width: 2

    TextEdit {
        id: input
        anchors.fill: parent
        anchors.margins: 18
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        clip: true
        selectByMouse: true
    }
}
