import QtQuick
import Moxian.Engine
import Moxian.Kit

// The buildings page: the town map under the hero line, dragged to pan, with the three
// buildings on their plots; the overview sheet slides in from the left with one row per
// building, the relic bonus line over it, and a tab on its edge to fold it away.
Item {
    id: page
    width: 700
    height: 1500

    PointerArea {
        id: mapRoot
        x: 0; y: 0
        width: parent.width
        height: parent.height
        clip: true

        Item {
            id: mapViewport
            anchors.fill: parent

            Item {
                id: mapContent
                anchors.centerIn: parent
                width: 1400
                height: 2000

                Item {
                    id: mapScaling
                    anchors.centerIn: parent
                    width: 1400
                    height: 2000

                    Sprite {
                        id: mapBackground
                        property var pictureSize: [1400, 2000]
                        anchors.fill: parent
                        source: "qrc:/art/building/city_map.svg"
                    }
                    // Each spot stands on its plot: the plot's centre sits under the picture's foot.
                    BuildingSpot { id: buildingTavern; x: 820 - 150; y: 1480 - 270 }
                    BuildingSpot { id: buildingExchange; x: 900 - 150; y: 1100 - 270 }
                    BuildingSpot { id: buildingClub; x: 810 - 150; y: 720 - 270 }
                }
            }
        }
    }

    Item {
        id: overviewRoot
        x: 0; y: 236
        width: 332
        // Open, the sheet rests just inside the left edge; folded, only its toggle shows.
        property real openX: 10
        property real foldWidth: 320
        // As tall as its rows, so no empty paper hides the foot of the map.
        height: assetListRoot.y + assetListRoot.height + 2 * overviewSheet.padding + 8

        Panel {
            id: overviewSheet
            x: 0; y: 0
            width: 320
            height: parent.height
            padding: 10

            Text {
                property string textKey: "sim_overview"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "营建总览"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.heading - 4
                font.bold: true
            }
            Item {
                id: bonusLabel
                y: 52
                width: parent.width
                height: 56
                visible: false
                RoundRect { anchors.fill: parent; corner: 8; color: Theme.jade; opacity: 0.18 }
                Label {
                    id: bonusDesc
                    anchors.fill: parent
                    anchors.margins: 6
                    verticalAlignment: Text.AlignVCenter
                    text: ""
                    color: Theme.ink
                    fontSize: Theme.small
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
            }
            Column {
                id: assetListRoot
                y: bonusLabel.visible ? 116 : 60
                width: parent.width
                spacing: 12
                Component {
                    id: assetTemplate
                    SimAssetRow {}
                }
            }
        }
        PointerArea {
            id: btnOverviewToggle
            x: 300
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 132
            RoundRect {
                x: 16
                width: 48; height: parent.height
                corner: 12
                color: Theme.ink
                opacity: 0.85
                border.color: Theme.gold
                border.width: 2
            }
            Item {
                id: toggleDirection
                x: 16
                width: 48; height: parent.height
                Text {
                    anchors.centerIn: parent
                    text: "›"
                    color: Theme.goldLight
                    font.pixelSize: Theme.title
                    font.bold: true
                }
            }
        }
    }
}
