import QtQuick
import Moxian.Engine
import Moxian.Kit

// One cell of the bag: a paper tile, the item on it in a frame of its quality colour, its name
// on an ink strip, a jade "equipped" seal, the new badge, and an ink veil with a padlock while
// the cell is locked.
Item {
    id: cell
    width: 124
    height: 124

    PointerArea { id: slotTouch; anchors.fill: parent }
    RoundRect {
        id: slotBase
        anchors.fill: parent
        anchors.margins: 4
        corner: 12
        color: Theme.paperShade
        border.color: Theme.paperDeep
        border.width: 2
    }
    Sprite {
        id: qualityFrame
        anchors.fill: parent
        anchors.margins: 4
        source: "qrc:/art/ui/slot_frame.svg"
    }
    Sprite {
        id: iconImage
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -8
        width: 84; height: 84
        aspect: Sprite.Fit
        source: ""
    }
    Item {
        id: nameLabel
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 16
        height: 28
        RoundRect { anchors.fill: parent; corner: 6; color: Theme.ink; opacity: 0.62 }
        Label {
            id: nameTxt
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            text: ""
            color: Theme.paper
            fontSize: 18
            wrapMode: Text.NoWrap
            // A long name, such as a book's part, shrinks to the strip rather than losing the
            // end that tells the parts apart.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideMiddle
        }
    }
    Item {
        id: stateLabel
        x: 6; y: 6
        width: stateTxt.implicitWidth + 12
        height: 28
        RoundRect { anchors.fill: parent; corner: 6; color: Theme.jade; border.color: Theme.goldLight; border.width: 1 }
        Label {
            id: stateTxt
            anchors.centerIn: parent
            text: ""
            color: Theme.paper
            fontSize: 16
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    RoundRect {
        id: selectionHighlight
        anchors.fill: parent
        corner: 14
        color: "transparent"
        border.color: Theme.jadeLight
        border.width: 5
    }
    Item {
        id: lockMask
        anchors.fill: parent
        anchors.margins: 4
        RoundRect { anchors.fill: parent; corner: 12; color: Theme.ink; opacity: 0.55 }
        // A gold padlock.
        RoundRect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 30; height: 30; corner: 15
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 5
        }
        RoundRect {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 46; height: 36; corner: 6
            color: Theme.gold
            border.color: Theme.goldLight
            border.width: 2
            RoundRect { anchors.centerIn: parent; width: 6; height: 14; corner: 3; color: Theme.ink }
        }
    }
    RedDot {
        id: newItemAlert
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
    }
}
