import QtQuick
import Moxian.Engine
import Moxian.Kit

// A scrolled list whose items a recycling list places itself: "content" has no layout of its
// own, and the list sets its length and scrolls it as the pointer drags. "horizontal" turns it
// sideways.
PointerArea {
    id: root
    property bool horizontal: false
    clip: true

    Item {
        id: content
        width: root.horizontal ? 0 : root.width
        height: root.horizontal ? root.height : 0
    }
}
