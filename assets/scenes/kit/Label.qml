import QtQuick
import Moxian.Kit

// Body text in ink. Sized by fontSize so code can change it.
Text {
    property real fontSize: Theme.body
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: fontSize
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    elide: Text.ElideNone
}
