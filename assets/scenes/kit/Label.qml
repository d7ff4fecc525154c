import QtQuick
import Moxian.Kit

// Body text in ink. Sized by fontSize so code can change it.
Text {
    property real fontSize: Theme.body
    // The text key whose text the screen shows here in the current language; empty: none.
    property string textKey: ""
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: fontSize
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    elide: Text.ElideNone
}
