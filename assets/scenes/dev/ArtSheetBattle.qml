import QtQuick
import Moxian.Kit

// Art sheet, page 1: the four battle landscapes composed, then each of their layers alone on
// grey, so the parallax cut-outs can be judged.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 24
        y: 24
        spacing: 14
        ArtHeading { text: "战场远景" }
        Grid {
            columns: 2
            columnSpacing: 36
            rowSpacing: 12
            ArtLandscape { name: "bamboo"; title: "竹谷"; size: 284 }
            ArtLandscape { name: "snow"; title: "雪峰"; size: 284 }
            ArtLandscape { name: "fire"; title: "火山遗迹"; size: 284 }
            ArtLandscape { name: "cloud"; title: "云海浮岛"; size: 284 }
        }
        ArtHeading { text: "分层" }
        Grid {
            columns: 4
            columnSpacing: 28
            rowSpacing: 8
            Repeater {
                model: ["bamboo_sky", "bamboo_far", "bamboo_near", "bamboo_ground",
                        "snow_sky", "snow_far", "snow_near", "snow_ground",
                        "fire_sky", "fire_far", "fire_near", "fire_ground",
                        "cloud_sky", "cloud_far", "cloud_near", "cloud_ground"]
                ArtCell { art: "battle/" + modelData; size: 112; backdrop: "#9fa8a4" }
            }
        }
    }
}
