import QtQuick
import Moxian.Engine
import Moxian.Kit

// An overview card of the skill page: which slot it is, then the active skill's name, level and
// stats on a wash of its quality colour, or "none" while the slot is empty.
Item {
    id: card
    property string typeKey: ""
    property string typeText: ""
    width: 212
    height: 220

    PointerArea { id: btn; anchors.fill: parent }
    RoundRect {
        anchors.fill: parent
        anchors.margins: 4
        corner: 12
        color: Theme.paperShade
        border.color: Theme.gold
        border.width: 2
    }
    Sprite {
        id: bg
        anchors.fill: parent
        anchors.margins: 6
        source: "qrc:/art/skill/card_wash.svg"
        color: Qt.rgba(1, 1, 1, 0.35)
    }
    // The slot's seal.
    Item {
        x: 14; y: 12
        width: typeTxt.implicitWidth + 18
        height: 32
        RoundRect { anchors.fill: parent; corner: 4; color: Theme.cinnabar; border.color: Theme.goldLight; border.width: 1 }
        Label {
            id: typeTxt
            anchors.centerIn: parent
            property string textKey: card.typeKey
            text: card.typeText
            color: Theme.paper
            fontSize: 18
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    Column {
        id: contentRoot
        x: 14; y: 52
        width: parent.width - 28
        spacing: 2
        Label {
            id: nameTxt
            width: parent.width
            text: ""
            fontSize: Theme.body - 2
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            id: levelTxt
            width: parent.width
            text: ""
            fontSize: Theme.small - 2
            color: Theme.inkSoft
            wrapMode: Text.NoWrap
        }
        Label { id: mainStat; width: parent.width; text: ""; fontSize: Theme.small - 2; color: Theme.ink; font.bold: true; wrapMode: Text.NoWrap; elide: Text.ElideRight }
        Label { id: subStat0; width: parent.width; text: ""; fontSize: Theme.small - 4; color: Theme.inkSoft; wrapMode: Text.NoWrap; elide: Text.ElideRight }
        Label { id: subStat1; width: parent.width; text: ""; fontSize: Theme.small - 4; color: Theme.inkSoft; wrapMode: Text.NoWrap; elide: Text.ElideRight }
    }
    Item {
        id: emptyRoot
        anchors.fill: parent
        Text {
            property string textKey: "skill_overview_empty"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 18
            text: "未修"
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
    }
}
