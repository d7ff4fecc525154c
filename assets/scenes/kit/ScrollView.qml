import QtQuick
import Moxian.Kit

// A vertical scroll view whose content is a column; children go into the column.
Flickable {
    id: root
    default property alias items: content.data
    property alias spacing: content.spacing
    clip: true
    contentWidth: width
    contentHeight: content.height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: content
        width: root.width
        spacing: Theme.gap
    }
}
