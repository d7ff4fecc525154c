import QtQuick
import Moxian.Kit

// Art sheet of the skill icons, one row per style from the lowest quality to the highest: the style's
// seal is shared, the motif on it is the skill's own. Below, the talents' pictures from the
// commonest rarity to the rarest, each ringed in its rarity's colour.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 22
        y: 16
        spacing: 8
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
        ArtHeading { text: "talent" }
        Grid {
            columns: 8
            spacing: 8
            Repeater {
                model: ["born_lucky", "born_strong", "merchant_friend", "long_rest",
                        "host_breaker", "sword_heart_1", "fist_1", "boss_hunter", "smith_son",
                        "talisman_1", "sword_heart_2", "fist_2", "talisman_2", "fist_3",
                        "talisman_3", "sword_heart_3"]
                ArtCell { art: "talent/talent_" + modelData; size: 64; labelSize: 11 }
            }
        }
    }
}
