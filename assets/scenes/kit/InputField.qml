import QtQuick
import Moxian.Kit

// A one-line text field on paper. Text from the player stays plain text.
RoundRect {
    id: root
    property string placeholder: ""
    // The text key of a fixed placeholder, shown in the current language; empty: none.
    property string placeholderKey: ""
    implicitWidth: 420
    implicitHeight: Theme.touch
    width: implicitWidth
    height: implicitHeight
    corner: Theme.radius
    color: "#fbf7ee"
    border.color: input.activeFocus ? Theme.jade : Theme.gold
    border.width: 2

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        clip: true
        selectByMouse: true
    }
    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        text: root.placeholder
        property string textKey: root.placeholderKey
        visible: input.text.length === 0 && !input.inputMethodComposing
        color: Theme.inkFaint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        textFormat: Text.PlainText
    }
}
