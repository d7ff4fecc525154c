import QtQuick
import Moxian.Kit

// A page of the complete art sheet: the pictures it is given (paths below art/ without the
// extension), small, each with its name, so every file of the art folders is seen somewhere.
Rectangle {
    id: page
    property string heading
    property var pictures: []
    // Nine to a row holds the page's share of pictures within its height.
    readonly property int columns: 9
    readonly property int gap: 6

    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 16
        y: 20
        spacing: 10
        ArtHeading { text: page.heading }
        Flow {
            width: page.width - 32
            spacing: page.gap
            Repeater {
                model: page.pictures
                ArtCell {
                    art: modelData
                    size: Math.floor((page.width - 32 - (page.columns - 1) * page.gap) / page.columns) - 12
                    labelSize: 10
                }
            }
        }
    }
}
