import QtQuick
import Moxian.Engine
import Moxian.Kit

// One reward or cost line: the picture on an ink wash in the line's colour, its name below and
// the count in a small seal at the corner. The whole line can be touched for its detail.
Item {
    id: line
    width: 132
    height: 176

    Sprite {
        id: inkBg
        x: 10; y: 4
        width: 112; height: 112
        source: "qrc:/art/vfx/ink_dot.svg"
        opacity: 0.85
    }
    RoundRect {
        x: 10; y: 4
        width: 112; height: 112
        corner: 16
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
    }
    Sprite {
        id: itemIcon
        x: 22; y: 16
        width: 88; height: 88
        aspect: Sprite.Fit
        source: ""
    }
    Item {
        id: countRoot
        anchors.right: parent.right
        y: 86
        width: Math.max(56, itemCount.implicitWidth + 20)
        height: 36
        RoundRect {
            anchors.fill: parent
            corner: 18
            color: Theme.ink
            opacity: 0.82
            border.color: Theme.goldLight
            border.width: 1
        }
        Label {
            id: itemCount
            anchors.centerIn: parent
            text: "0"
            color: Theme.paper
            fontSize: Theme.small - 2
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    Label {
        id: itemName
        y: 124
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: ""
        color: Theme.ink
        fontSize: Theme.small
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    // The line's own click target.
    PointerArea { id: btn; anchors.fill: parent }
}
