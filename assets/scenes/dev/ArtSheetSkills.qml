import QtQuick
import Moxian.Kit

// Art sheet of the skill icons, one row per style from the lowest quality to the highest: the style's
// seal is shared, the motif on it is the skill's own.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 22
        y: 24
        spacing: 14
        Repeater {
            model: [["sword", ["willow_leaf", "flowing_cloud", "azure_edge", "purple_lightning",
                               "taiyi", "green_lotus"]],
                    ["fist", ["long_fist", "arhat", "bagua", "tiger", "vajra_palm", "dragon_palm"]],
                    ["spell", ["ward", "fire_drawing", "palm_thunder", "five_thunder",
                               "samadhi_fire", "nine_thunder"]],
                    ["internal", ["breathing", "small_circuit", "taixuan", "purple_mist",
                                  "sinew_classic", "innate"]],
                    ["external", ["iron_shirt", "light_body", "golden_bell", "thirteen_passes",
                                  "vajra", "overlord"]]]
            Column {
                id: group
                readonly property string style: modelData[0]
                spacing: 8
                ArtHeading { text: "skill/" + group.style }
                Grid {
                    columns: 6
                    spacing: 10
                    Repeater {
                        model: modelData[1]
                        ArtCell { art: "skill/" + group.style + "_" + modelData; size: 92 }
                    }
                }
            }
        }
    }
}
