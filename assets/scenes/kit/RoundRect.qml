import QtQuick

// A rectangle with rounded corners: set `corner`, never `radius`. The software renderer keeps a
// corner picture for every rectangle with a radius, shown or not, so the corners are rounded only
// while the rectangle shows; hidden, the picture goes, and the first frame that shows it again
// makes it anew.
Rectangle {
    property real corner: 0
    radius: visible ? corner : 0
}
